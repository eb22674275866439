#include "platform/qtinterfacesound.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

QtInterfaceSound::QtInterfaceSound() = default;

QtInterfaceSound::~QtInterfaceSound()
{
    qDeleteAll(m_effects);
}

void QtInterfaceSound::play(const QString &file)
{
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    QSoundEffect *&effect = m_effects[file];
    if (!effect) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(file));
    }
    // A sound started later cuts off one still playing; play() returns at once.
    for (QSoundEffect *other : std::as_const(m_effects))
        other->stop();
    effect->play();
}
