#pragma once
// What the side-by-side benchmarks share: the worker counts each case runs with (1, 2, 4, 8 and
// every logical processor), the peak resident memory of one case (the kernel's high-water mark,
// reset before the case), and running an outside program with its time (and, measured, its own
// peak memory).

#include "core/VNFiles_OS_Shell.h"
#include "core/VN_MultiThread.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds_Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The worker counts of --workers (a list such as "1,4"), when given.
inline std::vector<int>& Chosen_Worker_Counts()
{
    static std::vector<int> counts;
    return counts;
}

inline void Choose_Worker_Counts(const std::string& list)
{
    std::stringstream ss(list);
    std::string item;
    while (std::getline(ss, item, ','))
        if (const int n = std::atoi(item.c_str()); n > 0) Chosen_Worker_Counts().push_back(n);
}

// 1, 2, 4, 8 and all, none above the machine's logical processors (or those chosen).
inline std::vector<int> Worker_Counts()
{
    if (!Chosen_Worker_Counts().empty()) return Chosen_Worker_Counts();
    const int all = Logical_Processor_Count();
    std::vector<int> counts;
    for (int n : {1, 2, 4, 8})
        if (n < all) counts.push_back(n);
    counts.push_back(all);
    return counts;
}

// A kB field of /proc/self/status ("VmHWM", "VmRSS").
inline double Status_MB(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

// The peak resident memory from here on: the high-water mark is reset to the present size.
class TPeak_Memory {
public:
    TPeak_Memory()
    {
        // What earlier cases freed goes back to the system first, so that it is not counted.
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = Status_MB("VmRSS");
    }
    double Peak_MB() const { return Status_MB("VmHWM"); }
    double Start_MB() const { return start_; }

private:
    double start_ = 0;
};

// Seconds of each worker count, best of the runs of each.
struct TWorker_Times {
    std::vector<int> workers;
    std::vector<double> seconds;
    double All() const { return seconds.empty() ? 0 : seconds.back(); }
    double One() const { return seconds.empty() ? 0 : seconds.front(); }
    void Print(const char* what) const
    {
        std::printf("  %s:", what);
        for (std::size_t i = 0; i < workers.size(); ++i) std::printf("  %d: %.3f s", workers[i], seconds[i]);
        if (seconds.size() > 1) std::printf("  (speed-up of all workers %.1f)", One() / All());
        std::printf("\n");
    }
};

// run() once per worker count and run, on a pool of that many workers; the pool is left with
// every processor.
template <typename Fn>
TWorker_Times Time_Per_Worker_Count(int runs, Fn run)
{
    TWorker_Times t;
    for (int n : Worker_Counts()) {
        Configure_Thread_Pool(n);
        double best = 1e300;
        for (int r = 0; r < runs; ++r) {
            const auto t0 = Clock::now();
            run();
            best = std::min(best, Seconds_Since(t0));
        }
        t.workers.push_back(n);
        t.seconds.push_back(best);
    }
    Configure_Thread_Pool(0);
    return t;
}

inline bool Run(const std::string& program, const std::vector<std::string>& args, const std::string& log,
                double& seconds)
{
    TProcess_Options o;
    o.Log_File = log;
    o.Timeout_Ms = -1;
    const auto t0 = Clock::now();
    const TProcess_Outcome r = Run_Process_Args(program, args, o);
    seconds = Seconds_Since(t0);
    return r.Finished && r.Exit_Code == 0;
}

inline std::string Tail(const std::string& file)
{
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string t = ss.str();
    return t.size() > 2000 ? t.substr(t.size() - 2000) : t;
}

// The reference scripts print their figures on their last line.
inline std::string Last_Line(const std::string& file)
{
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

// n values of a raw little-endian file; empty when it holds fewer.
template <typename T>
std::vector<T> Read_Raw(const std::string& file, std::size_t n)
{
    std::vector<T> v(n);
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(v.data()), static_cast<std::streamsize>(n * sizeof(T)));
    if (!in) v.clear();
    return v;
}

// The seconds a reference script printed as name=seconds on its last line; 0 when missing.
inline double Peer_Seconds(const std::string& line, const std::string& name)
{
    const std::size_t at = line.find(name + "=");
    return at == std::string::npos ? 0 : std::atof(line.c_str() + at + name.size() + 1);
}

// The machine, its load and the worker counts measured (Workers when given, else the counts
// of Worker_Counts()): each bench prints it as it starts.
inline void Load_Line(const char* Workers = nullptr)
{
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    std::string workers;
    if (Workers) {
        workers = Workers;
    } else {
        for (int n : Worker_Counts()) workers += (workers.empty() ? "" : ",") + std::to_string(n);
    }
    std::printf("Machine: %d logical processors, load average %s %s %s; workers: %s\n", Logical_Processor_Count(),
                a.c_str(), b.c_str(), c.c_str(), workers.c_str());
}

struct TChild_Run {
    bool ok = false;
    double seconds = 0, peak_mb = 0;
};

// The program with its arguments and extra environment, output to log; its wall time and its
// own peak resident memory.
inline TChild_Run Run_Measured(const std::string& program, const std::vector<std::string>& args,
                        const std::vector<std::string>& extra_env, const std::string& log)
{
    std::vector<std::string> env_text(extra_env);
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        const std::string key = s.substr(0, s.find('=') + 1);
        if (std::none_of(extra_env.begin(), extra_env.end(), [&](const std::string& x) { return x.rfind(key, 0) == 0; }))
            env_text.push_back(s);
    }
    std::vector<char*> envp, argv;
    for (std::string& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> arg_text{program};
    arg_text.insert(arg_text.end(), args.begin(), args.end());
    for (std::string& s : arg_text) argv.push_back(s.data());
    argv.push_back(nullptr);
    TChild_Run r;
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid < 0) return r;
    int status = 0;
    struct rusage ru {};
    if (::wait4(pid, &status, 0, &ru) != pid) return r;
    r.seconds = Seconds_Since(t0);
    r.peak_mb = static_cast<double>(ru.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

inline std::string Read_Text(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void Replace_All(std::string& s, const std::string& from, const std::string& to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace bench
