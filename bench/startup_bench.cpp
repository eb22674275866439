// Start-up of the program against a bare Qt window on the same display: the time from
// starting the process until its window is mapped, and until the window shows a drawn
// frame (not black). The two programs are started in turn, a filled program folder for
// the program, and the ratio of the medians is reported (goal: at most 2).
// Needs an X display (DISPLAY, e.g. Xvfb); the windows are found by their _NET_WM_PID.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

struct Times
{
    double mappedMs = 0;
    double drawnMs = 0;
};

class Display
{
public:
    Display() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr);
        if (atom) {
            m_pidAtom = atom->atom;
            free(atom);
        }
        m_ok = m_pidAtom != XCB_ATOM_NONE;
    }
    ~Display() { xcb_disconnect(m_c); }
    bool ok() const { return m_ok; }

    // A viewable window that carries the process id, searched through the whole tree (a
    // window manager puts the program's window into a frame of its own).
    std::optional<xcb_window_t> windowOf(qint64 pid) { return search(m_root, pid); }

    // True when most of the window's pixels are not black: something has been drawn.
    bool drawn(xcb_window_t w)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
        if (!g)
            return false;
        const uint16_t width = g->width, height = g->height;
        free(g);
        xcb_get_image_reply_t *img = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, width, height, ~0u), nullptr);
        if (!img)
            return false;
        const uint8_t *data = xcb_get_image_data(img);
        const int bytes = xcb_get_image_data_length(img);
        int lit = 0, total = 0;
        for (int i = 0; i + 3 < bytes; i += 4 * 7) { // every 7th pixel of a 32-bit image
            ++total;
            if ((data[i] | data[i + 1] | data[i + 2]) > 16)
                ++lit;
        }
        free(img);
        return total > 0 && lit * 2 > total;
    }

private:
    std::optional<xcb_window_t> search(xcb_window_t w, qint64 pid)
    {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, w), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        const int n = xcb_query_tree_children_length(tree);
        std::optional<xcb_window_t> found;
        for (int i = 0; i < n && !found; ++i) {
            if (pidOf(children[i]) == pid && viewable(children[i]))
                found = children[i];
            else
                found = search(children[i], pid);
        }
        free(tree);
        return found;
    }
    qint64 pidOf(xcb_window_t w)
    {
        xcb_get_property_reply_t *p = xcb_get_property_reply(
            m_c, xcb_get_property(m_c, 0, w, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (p && xcb_get_property_value_length(p) == 4)
            pid = *static_cast<const uint32_t *>(xcb_get_property_value(p));
        free(p);
        return pid;
    }
    bool viewable(xcb_window_t w)
    {
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
        const bool v = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        return v;
    }

    xcb_connection_t *m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    bool m_ok = false;
};

// Starts the program, waits for its window to be mapped and drawn, and ends it.
std::optional<Times> measure(Display &display, const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(10000))
        return std::nullopt;
    Times t;
    std::optional<xcb_window_t> window;
    while (clock.elapsed() < 30000) {
        if (!window) {
            window = display.windowOf(process.processId());
            if (window)
                t.mappedMs = double(clock.nsecsElapsed()) / 1e6;
        }
        if (window && display.drawn(*window)) {
            t.drawnMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        if (process.state() == QProcess::NotRunning)
            return std::nullopt;
        QThread::usleep(2000);
    }
    process.kill();
    process.waitForFinished(5000);
    if (t.drawnMs == 0)
        return std::nullopt;
    return t;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartupAgainstBareWindow(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under an X server (Xvfb)");
        return;
    }
    Display display;
    if (!display.ok()) {
        state.SkipWithError("cannot reach the X display");
        return;
    }
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("TALVENOR_HOME"), home.path() + QStringLiteral("/talvenor"));
    const QString program = QStringLiteral(TALVENOR_EXE), bare = QStringLiteral(STARTUP_BARE_EXE);
    // The first start fills the program folder; the measured ones find it filled.
    if (!measure(display, program, env)) {
        state.SkipWithError("the program shows no window");
        return;
    }
    std::vector<double> mapped, drawn, bareMapped, bareDrawn;
    const int runs = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < runs; ++i) {
            const auto p = measure(display, program, env);
            const auto b = measure(display, bare, env);
            if (!p || !b) {
                state.SkipWithError("a start showed no drawn window");
                return;
            }
            mapped.push_back(p->mappedMs);
            drawn.push_back(p->drawnMs);
            bareMapped.push_back(b->mappedMs);
            bareDrawn.push_back(b->drawnMs);
        }
    }
    state.counters["program_mapped_ms"] = median(mapped);
    state.counters["program_drawn_ms"] = median(drawn);
    state.counters["bare_mapped_ms"] = median(bareMapped);
    state.counters["bare_drawn_ms"] = median(bareDrawn);
    state.counters["ratio_drawn"] = median(bareDrawn) > 0 ? median(drawn) / median(bareDrawn) : 0;
    state.counters["ratio_mapped"] = median(bareMapped) > 0 ? median(mapped) / median(bareMapped) : 0;
}

} // namespace

BENCHMARK(BM_StartupAgainstBareWindow)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);
