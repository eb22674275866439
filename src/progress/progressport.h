#pragma once

#include <QString>

// Study statistics, points, review and the result and progress windows.
class ProgressPort
{
public:
    virtual ~ProgressPort() = default;

    // A sentence was counted as studied (the sentence logs and statistics follow).
    virtual void sentenceCounted(const QString &studyKey) = 0;
    virtual void WordStudyAdd() = 0;
    // The daily-points window records today (after every save).
    virtual void loadDailyPoints() = 0;
    virtual void ShowResults() = 0;
    virtual void showForm11() = 0;
    virtual void showForm23() = 0;
    virtual void showForm25() = 0;
    // Form25's pass count: one more ordering pass of the open lesson in its study list.
    virtual void Form25Command2_Click() = 0;
};
