// The drawn pictures: every key lies under its outline, the display glass
// under the overlays, each picture has the size the window needs, and the
// drawing gives the same bytes every time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "faceplate/faceplate.h"
#include "faceplate/print_layout.h"
#include "windows/calculator/layout.h"

namespace jl {
namespace {

const char* const kModels[] = {"K217", "K394"};

// The build's list of pictures and icon sizes (cmake/pictures.cmake), as the
// faceplate tool is handed them.
std::vector<std::string> BuildPictures() {
    std::vector<std::string> names;
    for (const QString& name : QStringLiteral(JOISTLINE_PICTURES).split(QLatin1Char(','))) names.push_back(name.toStdString());
    return names;
}
std::vector<int> BuildIconSizes() {
    std::vector<int> sizes;
    for (const QString& pixels : QStringLiteral(JOISTLINE_ICON_SIZES).split(QLatin1Char(','))) sizes.push_back(pixels.toInt());
    return sizes;
}

// How far a channel may stray from the drawn colour: gradients, highlights
// and the JPEG coding move it a little.
int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// The colour at a point of the client area, in a picture drawn at `ratio`
// device pixels per layout pixel.
QColor At(const QImage& picture, double clientX, double clientY, int ratio = 1) {
    return picture.pixelColor(static_cast<int>(std::floor((clientX - kPhotoLeft) * ratio)),
                              static_cast<int>(std::floor((clientY - kPhotoTop) * ratio)));
}

QImage Built(const std::string& model, const SizeLayout& layout, int ratio = 1) {
    return QImage(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR))
                      .filePath(QString::fromStdString(AtRatio(PictureFile(model, layout), ratio))));
}

class FaceplateTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    std::string model() const { return std::get<0>(GetParam()); }
    const SizeLayout& layout() const { return LayoutForSize(std::get<1>(GetParam())); }
};

TEST_P(FaceplateTest, HasTheNaturalSizeTheWindowNeeds) {
    const QImage picture = Built(model(), layout());
    ASSERT_FALSE(picture.isNull()) << PictureFile(model(), layout()) << " was not built";
    // As wide as the window's client area leaves right of the picture's corner.
    EXPECT_EQ(picture.width(), layout().windowWidth - 2 * kFrameWidth - kPhotoLeft);
    EXPECT_EQ(picture.height(), layout().pictureHeight);
    // The whole body below the last key row.
    const PixelRect lowest = ClickRect(layout(), kMemoryPlus);
    EXPECT_GT(kPhotoTop + picture.height(), lowest.bottom() + 10);
    // The picture for high-density screens has twice the pixels each way.
    EXPECT_EQ(Built(model(), layout(), 2).size(), picture.size() * 2);
}

TEST_P(FaceplateTest, EveryKeyLiesInsideItsOutlineAtEveryRatio) {
    for (int ratio : kPictureRatios) {
        const QImage picture = Built(model(), layout(), ratio);
        ASSERT_FALSE(picture.isNull()) << "ratio " << ratio;
        const int height = picture.height() / ratio;
        for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
            const PixelRect r = OutlineRect(layout(), key);
            const QColor face = FaceplateColours::KeyFace(key);
            const double inset = 3 + r.height * 0.08;   // inside the rounded corner, past the rim's highlight
            EXPECT_LT(Distance(At(picture, r.left + inset, r.top + inset, ratio), face), 40)
                << "top left of key " << key << " at ratio " << ratio;
            EXPECT_LT(Distance(At(picture, r.right() - inset, r.top + inset, ratio), face), 40)
                << "top right of key " << key << " at ratio " << ratio;
            const double middle = r.top + r.height / 2;
            const QColor body = FaceplateColours::Body(middle - kPhotoTop, height);
            EXPECT_LT(Distance(At(picture, r.left - 3, middle, ratio), body), 16)
                << "left of key " << key << " at ratio " << ratio;
            EXPECT_LT(Distance(At(picture, r.right() + 3, middle, ratio), body), 16)
                << "right of key " << key << " at ratio " << ratio;
        }
    }
}

TEST_P(FaceplateTest, DisplayGlassLiesUnderTheOverlays) {
    const QImage picture = Built(model(), layout());
    ASSERT_FALSE(picture.isNull());
    for (int overlay : {kOverlayMain, kOverlayLeftWord, kOverlayFraction, kOverlayAnnunciators}) {
        const PixelRect r = layout().overlays[static_cast<size_t>(overlay)];
        const QColor seen = At(picture, r.left + r.width / 2, r.top + r.height / 2);
        EXPECT_LT(Distance(seen, FaceplateColours::Glass()), 24) << "centre of overlay " << overlay;
    }
    for (const PixelPoint& p : {layout().memory, layout().expMinus, layout().warning}) {
        EXPECT_LT(Distance(At(picture, p.left + 3, p.top + 3), FaceplateColours::Glass()), 30)
            << "indicator at " << p.left << ", " << p.top;
    }
}

INSTANTIATE_TEST_SUITE_P(ModelsAndSizes, FaceplateTest,
                         ::testing::Combine(::testing::ValuesIn(kModels), ::testing::Values(1, 2, 3)));

TEST(IndicatorPictures, AreSegmentInkOnTransparency) {
    for (int size = 1; size <= kSizeCount; ++size) {
        const SizeLayout& layout = LayoutForSize(size);
        for (const char* name : {layout.memoryPicture, layout.expMinusPicture}) {
            const QImage gif(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR)).filePath(QString::fromLatin1(name)));
            ASSERT_FALSE(gif.isNull()) << name;
            EXPECT_EQ(gif.pixelColor(0, 0).alpha(), 0) << name;
            const QColor middle = gif.pixelColor(gif.width() / 2, gif.height() / 2);
            EXPECT_EQ(middle.alpha(), 255) << name;
            EXPECT_LT(Distance(middle, FaceplateColours::Segment()), 24) << name;
        }
    }
    // The exponent minus grows with the digits it stands beside.
    const QImage small(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR)).filePath(QStringLiteral("exp_minus_small.gif")));
    const QImage large(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR)).filePath(QStringLiteral("exp_minus_large.gif")));
    EXPECT_LT(small.width(), large.width());
}

TEST(ApplicationIcon, IsASquareHandHeldOnTransparencyAtEverySize) {
    QTemporaryDir dir;
    const std::vector<int> sizes = BuildIconSizes();
    ASSERT_FALSE(sizes.empty());
    ASSERT_EQ(WriteIcons(dir.path(), sizes), QString());
    for (int pixels : sizes) {
        const QImage icon(QDir(dir.path()).filePath(QStringLiteral("icon-%1.png").arg(pixels)));
        ASSERT_EQ(icon.size(), QSize(pixels, pixels)) << pixels;
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << pixels;
        EXPECT_EQ(icon.pixelColor(pixels - 1, pixels / 2).alpha(), 0) << pixels;
        // The display glass near the top; the body is solid down to the bottom keys.
        const QColor glass = icon.pixelColor(pixels * 20 / 64, pixels * 14 / 64);
        EXPECT_LT(Distance(glass, FaceplateColours::Glass()), 40) << pixels;
        EXPECT_EQ(icon.pixelColor(pixels / 2, pixels * 56 / 64).alpha(), 255) << pixels;
    }
}

TEST(Pictures, AreTheSameBytesOnEveryRun) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_EQ(WriteAllPictures(first.path(), BuildPictures()), QString());
    ASSERT_EQ(WriteAllPictures(second.path(), BuildPictures()), QString());
    const QStringList files = QDir(first.path()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 25);   // six faceplates, six indicators, each also at @2x; the warning sign
    for (const QString& name : files) {
        QFile a(QDir(first.path()).filePath(name));
        QFile b(QDir(second.path()).filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
    }
}

TEST(Pictures, ReportAFolderThatCannotBeWritten) {
    QTemporaryDir dir;
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_NE(WriteAllPictures(blocker.fileName() + QStringLiteral("/inside"), PictureNames()), QString());
    EXPECT_NE(WriteHotKeyMarks(blocker.fileName() + QStringLiteral("/inside/hot_key_marks.cpp")), QString());
}

TEST(Pictures, TheBuildsListIsWhatTheLayoutTableNames) {
    std::vector<std::string> build = BuildPictures();
    std::sort(build.begin(), build.end());
    EXPECT_EQ(build, PictureNames());
}

TEST(Pictures, AListThatDiffersFromTheLayoutTableIsRefusedBeforeDrawing) {
    std::vector<std::string> unknown = PictureNames();
    unknown.push_back("K217_tiny.jpg");
    std::vector<std::string> lacking = PictureNames();
    lacking.erase(std::find(lacking.begin(), lacking.end(), "m_medium.gif"));
    for (const auto& names : {unknown, lacking}) {
        QTemporaryDir dir;
        EXPECT_NE(WriteAllPictures(dir.path(), names), QString());
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace
}  // namespace jl
