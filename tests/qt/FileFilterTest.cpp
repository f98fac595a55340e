/*
 * Checks that qtFileFilter turns a filter string, whose bar-separated fields alternate description
 * and pattern, into Qt entries joined by ";;". On systems other than Windows and macOS, patterns
 * are also offered in their other case, since file names there are case-sensitive.
 */
#include <gtest/gtest.h>

#include "ui/qt/FileFilter.h"

namespace zemal::qt {
namespace {

TEST(FileFilter, DescriptionAndPatternPairsBecomeQtEntries) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    EXPECT_EQ(qtFileFilter("Fichiers Zemal (*.ZEM)|*.ZEM|tous fichiers (*.*)|*.*"),
              QStringLiteral("Fichiers Zemal (*.ZEM);;tous fichiers (*.*)"));
#else
    // Names are case-sensitive here: "*.ZEM" must also find "adresse.zem".
    EXPECT_EQ(qtFileFilter("Fichiers Zemal (*.ZEM)|*.ZEM|tous fichiers (*.*)|*.*"),
              QStringLiteral("Fichiers Zemal (*.ZEM *.zem);;tous fichiers (*.*)"));
    EXPECT_EQ(qtFileFilter("Textes|*.txt;*.CSV"),
              QStringLiteral("Textes (*.txt *.TXT *.CSV *.csv)"));
#endif
}

TEST(FileFilter, IncompleteOrEmptyFiltersGiveNoEntry) {
    EXPECT_EQ(qtFileFilter(""), QString());
    EXPECT_EQ(qtFileFilter("Sans motif"), QString());
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // An empty pair gives no entry, and the pair after it is still read.
    EXPECT_EQ(qtFileFilter("Vide||Dbase|*.dbf"), QStringLiteral("Dbase (*.dbf *.DBF)"));
#endif
}

}  // namespace
}  // namespace zemal::qt
