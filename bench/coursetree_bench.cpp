// Building the course tree from the catalogue and the book lists, for books of many lessons:
// the time per build should grow with the number of lessons, not with its square.
#include "lesson/coursetree.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildCourseTree(benchmark::State &state)
{
    const int books = 110;
    const int titles = int(state.range(0));
    QList<CatalogueNode> catalogue{{CatalogueNode::TopLevel, {}, QStringLiteral("实用口语"), QStringLiteral("实用口语")}};
    for (int b = 0; b < books; ++b) {
        const QString key = QStringLiteral("课本%1").arg(b);
        catalogue.append({CatalogueNode::Book, QStringLiteral("实用口语"), key, key});
    }
    QString list = QStringLiteral("^");
    for (int t = 1; t <= titles; ++t)
        list += QStringLiteral("第%1课^").arg(t);
    const CourseTree::BookListLoader load = [&list](const QString &) { return std::optional<QString>(list); };
    for (auto _ : state) {
        const CourseTree tree = CourseTree::build(catalogue, {}, load);
        benchmark::DoNotOptimize(tree.count());
    }
    state.counters["nodes"] = double(books) * (titles + 1);
    state.SetComplexityN(titles);
}
BENCHMARK(BM_BuildCourseTree)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
