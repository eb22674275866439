/*
 * Turns the enum values and menu coordinates used by the recording ports into the strings written
 * to PortLog, so a test can compare logged calls as plain text.
 */
#include "recordingports.h"

namespace recording {

QString soundTimerName(SoundTimer timer)
{
    switch (timer) {
    case SoundTimer::ReadTimer: return QStringLiteral("ReadTimer");
    case SoundTimer::Timer3: return QStringLiteral("Timer3");
    case SoundTimer::Timer4: return QStringLiteral("Timer4");
    case SoundTimer::Timer5: return QStringLiteral("Timer5");
    case SoundTimer::Timer6: return QStringLiteral("Timer6");
    case SoundTimer::Timer7: return QStringLiteral("Timer7");
    case SoundTimer::Timer9: return QStringLiteral("Timer9");
    case SoundTimer::Timer10: return QStringLiteral("Timer10");
    case SoundTimer::Timer12: return QStringLiteral("Timer12");
    case SoundTimer::Timer11: return QStringLiteral("Timer11");
    case SoundTimer::Timer19: return QStringLiteral("Timer19");
    }
    // Reached only for a value outside the listed timers, which gives an empty name.
    return {};
}

QString pointerSuffix(Qt::CursorShape shape)
{
    switch (shape) {
    case Qt::SizeHorCursor: return QStringLiteral(".SizeWEPointer");
    case Qt::SizeVerCursor: return QStringLiteral(".SizeNSPointer");
    // Any shape other than the two resize cursors is logged as the arrow pointer; for example,
    // Qt::WaitCursor gives ".ArrowPointer".
    default: return QStringLiteral(".ArrowPointer");
    }
}

QString menuName(QStringView item, int index)
{
    const QString name = QStringLiteral("Form2.") + item.toString();
    return index < 0 ? name : name + QStringLiteral("(%1)").arg(index);
}

} // namespace recording
