#pragma once

#include "platform/interfacesound.h"

#include <QHash>

#include <memory>

class QSoundEffect;

// Interface sounds on Qt's sound effects, one loaded effect per file.
class QtInterfaceSound final : public InterfaceSound
{
public:
    QtInterfaceSound();
    ~QtInterfaceSound() override;
    void play(const QString &file) override;

private:
    QHash<QString, QSoundEffect *> m_effects;
};
