/*
 * Rewrites the program's alternating description|patterns filter into Qt's filter syntax. Each
 * description loses any trailing parenthesised list, and its patterns are rebuilt by patternList
 * and joined into one "description (patterns)" entry; the entries are then joined with ";;".
 */
#include "ui/qt/FileFilter.h"

#include <QStringList>

#include "ui/qt/TextBridge.h"

namespace zemal::qt {

namespace {

// Patterns are trimmed and duplicates dropped. Off Windows and macOS each pattern is also added in
// lower and upper case, so "*.ZEM" gives "*.ZEM *.zem"; its upper-case form is a duplicate and is
// skipped.
QString patternList(const QString& patterns) {
    QStringList out;
    const auto add = [&out](const QString& p) {
        if (!p.isEmpty() && !out.contains(p)) out << p;
    };
    for (const QString& raw : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = raw.trimmed();
        add(p);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        add(p.toLower());
        add(p.toUpper());
#endif
    }
    return out.join(QLatin1Char(' '));
}

}  // namespace

QString qtFileFilter(std::string_view filter) {
    const QStringList parts = toQString(filter).split(QLatin1Char('|'));
    QStringList entries;
    // Reads description and pattern pairs; a trailing description with no pattern after it is
    // ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // "Fichiers Zemal (*.ZEM)" already names its patterns: Qt's list takes their place.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        const QString patterns = patternList(parts[i + 1]);
        // A pair whose patterns are all empty adds no entry.
        if (patterns.isEmpty()) continue;
        entries << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace zemal::qt
