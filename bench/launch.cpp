// Starts a program on the X server named by DISPLAY and measures it from the
// outside, as a small X client of its own:
//
//   map_ms         from just before fork() to the MapNotify of the program's
//                  first top-level window, as this client receives it from
//                  the X server (no window manager: top-level windows are
//                  children of the root window, whose substructure we watch)
//   paint_ms       from just before fork() to the first drawing into that
//                  window, the DamageNotify of a DAMAGE object made for each
//                  top-level window as it is created (the program's window
//                  has no background the X server would draw)
//   rss_kb         VmRSS of the program once its window has been mapped and
//                  the program has been left alone for the settle time
//
// With --click X,Y it then clicks at X,Y inside that window through the XTEST
// extension, as a mouse would, and waits for the next top-level window:
//
//   next_map_ms    from the click to the MapNotify of that window
//
// With --idle SECONDS it then leaves the program alone for a second and
// measures over the given time:
//
//   cpu_pct        CPU time of all the program's threads over --idle seconds,
//                  as a percentage of one core, from the nanosecond run times
//                  in /proc/PID/task/*/schedstat
//   cpu_stat_pct   the same from utime + stime in /proc/PID/stat (10 ms ticks)
//   wakeups_per_s  voluntary context switches of all threads per second
//
// Results go to stdout as key=value lines. The program is then ended.
//
// Usage: lab14_bench_launch [--settle MS] [--click X,Y] [--idle SECONDS] -- PROGRAM [ARG...]

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "lab14_bench_launch: %s\n", message.c_str());
    std::exit(1);
}

pid_t child = -1;

void endChild()
{
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            child = -1;
            return;
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
}

[[noreturn]] void failAndEnd(const std::string &message)
{
    endChild();
    fail(message);
}

bool childAlive()
{
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
        child = -1;
        return false;
    }
    return true;
}

// The first drawing into each top-level window: a DAMAGE object is made for
// every top-level window as it is created, and the time of its first
// DamageNotify kept. Without the extension nothing is kept.
struct FirstPaints {
    uint8_t damageEvent = 0; // the extension's first event code, 0 without it
    std::map<xcb_damage_damage_t, xcb_window_t> windowOf;
    std::map<xcb_window_t, double> paintedAt;

    void take(xcb_connection_t *c, const xcb_generic_event_t *event, double t)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY && damageEvent) {
            const auto *create = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(c);
            xcb_damage_create(c, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
            windowOf[damage] = create->window;
        } else if (damageEvent && type == damageEvent + XCB_DAMAGE_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            const auto window = windowOf.find(notify->damage);
            if (window != windowOf.end())
                paintedAt.emplace(window->second, t);
        }
    }
};
FirstPaints firstPaints;

// Waits for a condition on the X server's events, taking each in (first
// paints included); false when the deadline passes or the program ends.
template <class Seen>
bool waitFor(xcb_connection_t *c, double deadline, Seen seen)
{
    const int fd = xcb_get_file_descriptor(c);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const double t = nowMs();
            firstPaints.take(c, event, t);
            const bool done = seen(event, t);
            std::free(event);
            if (done)
                return true;
        }
        if (xcb_connection_has_error(c))
            failAndEnd("lost the connection to the X server");
        const double left = deadline - nowMs();
        if (left <= 0 || !childAlive())
            return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, left < 20 ? static_cast<int>(left) + 1 : 20);
    }
}

// Waits until a top-level window other than `except` is mapped; returns it,
// with the time it was seen, or 0 when the deadline passes or the program ends.
xcb_window_t waitForMap(xcb_connection_t *c, double deadline, xcb_window_t except, double &seenAt)
{
    xcb_window_t mapped = 0;
    waitFor(c, deadline, [&](const xcb_generic_event_t *event, double t) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            return false;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
        if (map->override_redirect || map->window == except)
            return false;
        mapped = map->window;
        seenAt = t;
        return true;
    });
    return mapped;
}

// Waits for the first drawing into a window; its time, or 0 when the
// deadline passes, the program ends or the X server has no DAMAGE extension.
double waitForPaint(xcb_connection_t *c, double deadline, xcb_window_t window)
{
    if (!firstPaints.damageEvent)
        return 0;
    waitFor(c, deadline, [&](const xcb_generic_event_t *, double) { return firstPaints.paintedAt.count(window) > 0; });
    const auto painted = firstPaints.paintedAt.find(window);
    return painted == firstPaints.paintedAt.end() ? 0 : painted->second;
}

// Lets time pass while taking in (and dropping) the X server's events.
void idle(xcb_connection_t *c, double ms)
{
    const double deadline = nowMs() + ms;
    while (nowMs() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            firstPaints.take(c, event, nowMs());
            std::free(event);
        }
        const double left = deadline - nowMs();
        if (left > 0)
            usleep(static_cast<useconds_t>(std::min(left, 50.0) * 1000));
    }
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

long statusField(const std::string &status, const std::string &name)
{
    const std::size_t at = status.find(name + ":");
    if (at == std::string::npos)
        return -1;
    return std::strtol(status.c_str() + at + name.size() + 1, nullptr, 10);
}

struct CpuSample {
    double runNs = 0;    // sum over threads, schedstat
    double ticks = 0;    // utime + stime of the process
    double switches = 0; // voluntary context switches, sum over threads
};

CpuSample sampleCpu(pid_t pid)
{
    CpuSample sample;
    const std::string base = "/proc/" + std::to_string(pid);
    if (DIR *tasks = opendir((base + "/task").c_str())) {
        while (dirent *entry = readdir(tasks)) {
            if (entry->d_name[0] == '.')
                continue;
            const std::string task = base + "/task/" + entry->d_name;
            sample.runNs += std::strtod(readFile(task + "/schedstat").c_str(), nullptr);
            const long switches = statusField(readFile(task + "/status"), "voluntary_ctxt_switches");
            if (switches > 0)
                sample.switches += static_cast<double>(switches);
        }
        closedir(tasks);
    }
    // Fields after the command name, which is in parentheses: utime and stime
    // are fields 14 and 15 of the whole line.
    const std::string stat = readFile(base + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14)
                sample.ticks += std::strtod(field.c_str(), nullptr);
    }
    return sample;
}

void fakeInput(xcb_connection_t *c, uint8_t type, uint8_t detail, xcb_window_t root, int16_t x, int16_t y)
{
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
    xcb_flush(c);
}

} // namespace

int main(int argc, char **argv)
{
    double settleMs = 500;
    bool click = false;
    int clickX = 0, clickY = 0;
    double idleSeconds = 0;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        } else if (arg == "--settle" && i + 1 < argc) {
            settleMs = std::atof(argv[++i]);
        } else if (arg == "--click" && i + 1 < argc) {
            click = std::sscanf(argv[++i], "%d,%d", &clickX, &clickY) == 2;
            if (!click)
                fail("--click takes X,Y");
        } else if (arg == "--idle" && i + 1 < argc) {
            idleSeconds = std::atof(argv[++i]);
        } else {
            fail("unknown argument " + arg);
        }
    }
    if (i >= argc)
        fail("usage: lab14_bench_launch [--settle MS] [--click X,Y] [--idle SECONDS] -- PROGRAM [ARG...]");

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        fail("cannot connect to the X server (DISPLAY)");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int s = 0; s < screenNumber; ++s)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    if (const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
        damage && damage->present) {
        xcb_damage_query_version_reply_t *version =
            xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr);
        if (version)
            firstPaints.damageEvent = damage->first_event;
        std::free(version);
    }

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t set = xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(c, set)) {
        std::free(error);
        fail("cannot watch the root window");
    }

    const double started = nowMs();
    child = fork();
    if (child < 0)
        fail("fork failed");
    if (child == 0) {
        execvp(argv[i], argv + i);
        std::perror(argv[i]);
        _exit(127);
    }

    double mappedAt = 0;
    const xcb_window_t window = waitForMap(c, started + 30000, 0, mappedAt);
    if (!window)
        failAndEnd("the program mapped no window within 30 s");
    std::printf("map_ms=%.3f\n", mappedAt - started);
    if (const double paintedAt = waitForPaint(c, mappedAt + 30000, window))
        std::printf("paint_ms=%.3f\n", paintedAt - started);

    idle(c, settleMs);
    const long rss = statusField(readFile("/proc/" + std::to_string(child) + "/status"), "VmRSS");
    std::printf("rss_kb=%ld\n", rss);
    std::fflush(stdout);

    if (click) {
        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
        if (!geometry)
            failAndEnd("cannot read the window's geometry");
        const int16_t x = static_cast<int16_t>(geometry->x + clickX);
        const int16_t y = static_cast<int16_t>(geometry->y + clickY);
        std::free(geometry);
        fakeInput(c, XCB_MOTION_NOTIFY, 0, root, x, y);
        idle(c, 100);
        const double clickedAt = nowMs();
        fakeInput(c, XCB_BUTTON_PRESS, 1, root, x, y);
        fakeInput(c, XCB_BUTTON_RELEASE, 1, root, x, y);
        double nextAt = 0;
        if (!waitForMap(c, clickedAt + 10000, window, nextAt))
            failAndEnd("no further window was mapped within 10 s of the click");
        std::printf("next_map_ms=%.3f\n", nextAt - clickedAt);
    }

    if (idleSeconds > 0) {
        idle(c, 1000);
        const CpuSample before = sampleCpu(child);
        const double from = nowMs();
        idle(c, idleSeconds * 1000);
        const CpuSample after = sampleCpu(child);
        const double seconds = (nowMs() - from) / 1000;
        if (!childAlive())
            fail("the program ended while idling");
        std::printf("cpu_pct=%.4f\n", (after.runNs - before.runNs) / 1e9 / seconds * 100);
        std::printf("cpu_stat_pct=%.4f\n",
                    (after.ticks - before.ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds * 100);
        std::printf("wakeups_per_s=%.1f\n", (after.switches - before.switches) / seconds);
    }

    endChild();
    xcb_disconnect(c);
    return 0;
}
