// On a high-density screen the window shows the pictures drawn at twice the
// pixels, and keeps every position of its layout in layout pixels.
#include <QLabel>
#include <QPixmap>

#include <cmath>

#include "window_fixture.h"
#include "windows/calculator/layout.h"

namespace jl::testing {
namespace {

int Px(double v) { return static_cast<int>(std::lround(v)); }

TEST_F(WindowTest, AtRatioTwoShowsThePicturesDrawnAtTwiceThePixels) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(window->devicePixelRatio(), 2);
    for (int size = 1; size <= kSizeCount; ++size) {
        window->ApplySize(size);
        const SizeLayout& layout = LayoutForSize(size);
        const QPixmap photo = window->Photo()->pixmap();
        EXPECT_EQ(photo.devicePixelRatio(), 2) << "size " << size;
        EXPECT_EQ(photo.size(), QSize(layout.pictureWidth, layout.pictureHeight) * 2) << "size " << size;
        // The layout keeps its pixels: the picture, the keys and the display.
        EXPECT_EQ(window->Photo()->size(), QSize(layout.pictureWidth, layout.pictureHeight)) << "size " << size;
        const PixelRect click = ClickRect(layout, kConv);
        EXPECT_EQ(window->ClickAreaOf(kConv)->geometry(),
                  QRect(Px(click.left), Px(click.top), Px(click.width), Px(click.height)));
        const QPixmap memory = window->MemoryIndicator()->pixmap();
        EXPECT_EQ(memory.devicePixelRatio(), 2) << "size " << size;
        EXPECT_EQ(window->MemoryIndicator()->size(), memory.size() / 2) << "size " << size;
    }
    // The rendered window has twice the pixels of its size.
    const QPixmap rendered = window->grab();
    EXPECT_EQ(rendered.devicePixelRatio(), 2);
    EXPECT_EQ(rendered.size(), window->size() * 2);
}

TEST_F(WindowTest, AtRatioTwoFallsBackToThePlainPicturesWhenTheDenseOnesAreMissing) {
    // A program folder holding only the pictures of the layout's pixels.
    QTemporaryDir plain;
    const QDir built(QStringLiteral(JOISTLINE_PROGRAM_DIR));
    for (const QString& name : built.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.gif")}, QDir::Files)) {
        if (name.contains(QLatin1Char('@'))) continue;
        ASSERT_TRUE(QFile::copy(built.filePath(name), QDir(plain.path()).filePath(name)));
    }
    ASSERT_TRUE(Start(plain.path()));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(window->Photo()->pixmap().devicePixelRatio(), 1);
    EXPECT_EQ(window->Photo()->size(), window->Photo()->pixmap().size());
}

}  // namespace
}  // namespace jl::testing
