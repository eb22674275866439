#pragma once

#include <QList>
#include <QString>

// The fixed table of contents of the grammar tutorial: 21 topics, each followed by its
// subtopics, and the file that holds each node's tutorial text.
namespace grammar {

struct GrammarNode {
    QString text;
    bool topic = false; // a top-level node; subtopics are the children of the topic before them

    // Picture in the tree's image list: 2 the closed book of a topic, 1 the page of a subtopic.
    int picture() const { return topic ? 2 : 1; }
};

// The 219 nodes in the order the tree adds them (index 0 is node 1). Two texts occur
// twice, as a topic and as its first subtopic ("独立主格", "句子的种类"); both name one file.
const QList<GrammarNode> &topicTree();

// The program path of a node's tutorial text: "\SETTING\Grammar\" + text + ".txt".
QString topicFilePath(const QString &text);

} // namespace grammar
