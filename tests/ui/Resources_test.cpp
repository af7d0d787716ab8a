/*
 * Tests the formula picture lookup and drawing. FindPictureResource maps a name to a path under
 * :/formulas, ignoring case, and also accepts a file path whose base name matches; it returns an
 * empty string when nothing matches. HasPicture answers yes or no for a name. RenderPicture draws
 * a named picture at a logical height and device ratio, and gives a null pixmap for an unknown
 * name. The render test walks the resource folder itself, so every file placed there has to draw,
 * whether or not a worksheet names it.
 */
#include "widgets/Resources.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace marovin::resources_test {
namespace {

// Pictures that the time-value-of-money worksheets ask for by name.
const char* const kWorksheetPictures[] = {
    "XDCF_SFV1",  "XDCF_SFV2",  "XDCF_SPV1",  "XDCF_SPV2",  "XDCF_SRT1",    "XDCF_SRTAP",
    "XDCF_SRTEA", "XDCF_AFV1",  "XDCF_AFV2",  "XDCF_APV1",  "XDCF_APV2",    "XDCF_ARTAP",
    "XDCF_ARTAF", "XDCF_ARTEP", "XDCF_ARTEF", "XDCF_APM_P", "XDCF_APM_F",   "XDCF_ATM_P",
    "XDCF_ATM_F", "XDCF_PVP1",  "XDCF_PVP2",  "XDCF_PAPR",  "XDCF_FVA1DUE", "XDCF_PVA1DUE",
    "101",        "102",        "103",        "104",        "105",          "106",
    "107",        "201",        "202",        "203",        "204",          "205",
    "206",        "207",        "208",        "210",        "211",          "301",
    "302",        "303",        "304",        "305",        "306",
};

// Converting to ARGB32 lets qAlpha read the alpha channel whatever the source format was.
bool HasInk(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Returns at the first pixel that is not fully transparent. An empty pixmap, or one
            // that is wholly transparent, falls through to false.
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// Both spellings differ from the stored name only in case, and each must give the same svg
// resource.
TEST(Resources, LookupIgnoresCase) {
    const QString expected = QStringLiteral(":/formulas/XDCF_FVA1DUE.svg");
    EXPECT_EQ(FindPictureResource(QStringLiteral("xdcf_fva1due")), expected);
    EXPECT_EQ(FindPictureResource(QStringLiteral("XDCF_FVA1Due")), expected);
}

// Folders, a drive letter, either kind of separator and the extension are all dropped. An
// upper-case .WMF and a .gif resolve to the same svg. A base name that has no picture still gives
// an empty string.
TEST(Resources, APictureFileOfTheAideFolderIsFoundByItsBaseName) {
    const QString expected = QStringLiteral(":/formulas/XDCF_FVA1DUE.svg");
    for (const char* named : {"/usr/share/marovin/zavaide/XDCF_FVA1DUE.wmf",
                              "C:\\Marovin\\aide\\xdcf_fva1due.WMF", "zavaide/XDCF_FVA1DUE.gif"}) {
        EXPECT_EQ(FindPictureResource(QString::fromLatin1(named)), expected) << named;
    }
    EXPECT_TRUE(FindPictureResource(QStringLiteral("/aide/nothing.wmf")).isEmpty());
}

// An unknown name fails in all three calls alike. An empty QString also counts as no picture.
TEST(Resources, UnknownNameHasNoPicture) {
    EXPECT_TRUE(FindPictureResource(QStringLiteral("XDCF_NOSUCH")).isEmpty());
    EXPECT_FALSE(HasPicture(QStringLiteral("XDCF_NOSUCH")));
    EXPECT_FALSE(HasPicture(QString()));
    EXPECT_TRUE(RenderPicture(QStringLiteral("XDCF_NOSUCH"), 20, 1).isNull());
}

TEST(Resources, EveryWorksheetPictureExists) {
    for (const char* name : kWorksheetPictures) {
        EXPECT_TRUE(HasPicture(QString::fromLatin1(name))) << name;
    }
}

TEST(Resources, EveryPictureRendersAtTheRequestedHeight) {
    ASSERT_TRUE(HasPicture(QStringLiteral("101"))); // builds the index, so the root is there
    int count = 0;
    // Lists the resource folder directly rather than kWorksheetPictures, so any extra file must
    // render too.
    QDirIterator it(QStringLiteral(":/formulas"), QDir::Files);
    while (it.hasNext()) {
        const QString name = QFileInfo(it.next()).completeBaseName();
        // A request for 24 logical pixels at ratio 2 should give 48 device pixels of height, while
        // the device-independent height stays 24.
        const QPixmap pixmap = RenderPicture(name, 24, 2);
        ASSERT_FALSE(pixmap.isNull()) << name.toStdString();
        EXPECT_EQ(pixmap.height(), 48) << name.toStdString();
        EXPECT_DOUBLE_EQ(pixmap.deviceIndependentSize().height(), 24) << name.toStdString();
        EXPECT_GT(pixmap.width(), 0) << name.toStdString();
        EXPECT_TRUE(HasInk(pixmap)) << name.toStdString();
        ++count;
    }
    // That every picture carried is one a template asks for is the template walk's to check.
    EXPECT_GE(count, static_cast<int>(std::size(kWorksheetPictures)));
}

} // namespace
} // namespace marovin::resources_test
