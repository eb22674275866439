#pragma once

#include <QString>

#include <utility>

// Outcome of reading or writing one data file. Callers that follow the
// original's "carry on" rule may ignore the error; nothing here throws.
struct WriteResult {
    bool ok = false;
    QString error; // empty when ok

    explicit operator bool() const { return ok; }
    static WriteResult success() { return {true, {}}; }
    static WriteResult failure(QString message) { return {false, std::move(message)}; }
};

struct ReadResult {
    bool ok = false;
    QString text;  // the file's text when ok
    QString error; // empty when ok

    explicit operator bool() const { return ok; }
    static ReadResult success(QString text) { return {true, std::move(text), {}}; }
    static ReadResult failure(QString message) { return {false, {}, std::move(message)}; }
};
