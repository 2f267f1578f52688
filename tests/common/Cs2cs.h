#pragma once
// Points moved by PROJ's cs2cs from one definition to another, the outside answer that the
// coordinate tests compare with. Definitions may come without their '+' signs (as resolved
// definitions do). Callers check for the tool first (REQUIRE_TOOL).

#include <QProcess>
#include <QString>
#include <QStringList>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<double, double>> Cs2cs(const std::string& from, const std::string& to,
                                                    const std::vector<std::pair<double, double>>& pts)
{
    auto words = [](const std::string& def) {
        QStringList w = QString::fromStdString(def).split(' ', Qt::SkipEmptyParts);
        for (QString& t : w)
            if (!t.startsWith('+')) t.prepend('+');
        return w;
    };
    QStringList args = {"-f", "%.10f"};
    args << words(from) << "+to" << words(to);
    std::ostringstream in;
    in.precision(17);
    for (auto [x, y] : pts) in << x << ' ' << y << '\n';
    QProcess p;
    p.start("cs2cs", args);
    p.waitForStarted(10000);
    const std::string text = in.str();
    p.write(text.data(), static_cast<qint64>(text.size()));
    p.closeWriteChannel();
    p.waitForFinished(60000);
    std::istringstream out(p.readAllStandardOutput().toStdString());
    std::vector<std::pair<double, double>> r;
    double x = 0, y = 0, z = 0;
    while (out >> x >> y >> z) r.emplace_back(x, y);
    return r;
}
