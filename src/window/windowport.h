#pragma once

// The main window's frame, layout, colour themes and fonts.
class WindowPort
{
public:
    virtual ~WindowPort() = default;

    virtual void WinMax() = 0;
    virtual void WinSize() = 0;
    virtual void MaxCommand_Click() = 0;
    virtual void NormalCommand_Click() = 0;
    virtual void MiniCommand_Click() = 0;
    virtual void SetChineseLabel() = 0;
    virtual void SetOptionPicture() = 0;
    virtual void SetAllOptionImage() = 0;
    // The skin's edge tiles hide while the learner sizes a page edge.
    virtual void showSkinTiles(bool on) = 0;
};
