#pragma once

// The notebook, annotations and key sentences.
class NotebookPort
{
public:
    virtual ~NotebookPort() = default;

    virtual void SetNote() = 0;
    virtual void ToDel() = 0;
    virtual void SetAllKeySen() = 0;
    // The notebook book opened: its sentences and their sources.
    virtual void loadNotebook() = 0;
    // The key-sentence selector.
    virtual void showForm20() = 0;
};
