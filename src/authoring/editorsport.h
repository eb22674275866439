#pragma once

// The sentence editors (modify, split, add phrase) and the encoder. Nothing calls into them
// from the other subsystems yet: the menu items that open them come with them.
class EditorsPort
{
public:
    virtual ~EditorsPort() = default;
};
