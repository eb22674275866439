#pragma once

// The grammar tutorial and the phonetic chart.
class TutorialsPort
{
public:
    virtual ~TutorialsPort() = default;

    // The phonetic chart, modeless; brought to the front when it is open.
    virtual void showForm19() = 0;
};
