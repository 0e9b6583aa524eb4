// The faceplate's print as drawn: every legend centred on its key, every
// hot-key mark of the window's table under its hot letter in the pictures,
// and the captions clear of each other and legible at every size.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "faceplate/faceplate.h"
#include "faceplate/print_layout.h"
#include "windows/calculator/hot_key_marks.h"
#include "windows/calculator/layout.h"

namespace jl {
namespace {

const char* const kModels[] = {"K217", "K394"};

int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QImage Built(const std::string& model, const SizeLayout& layout, int ratio) {
    return QImage(QDir(QStringLiteral(JOISTLINE_PROGRAM_DIR))
                      .filePath(QString::fromStdString(AtRatio(PictureFile(model, layout), ratio))));
}

QRectF InPicture(const PixelRect& r) { return QRectF(r.left - kPhotoLeft, r.top - kPhotoTop, r.width, r.height); }

// The legend's ink on a key of a drawn picture: pixels nearer the legend's
// colour than the key's, well away from the key's face. Works in device
// pixels; answers in picture pixels.
class KeyInk {
public:
    KeyInk(const QImage& picture, int ratio, KeyIndex key, const QRectF& outline)
        : picture_(picture), ratio_(ratio), look_(LookOfKey(key)), outline_(outline) {}

    bool At(int x, int y) const {
        const QColor c = picture_.pixelColor(x, y);
        return Distance(c, look_.face) > 70 && Distance(c, look_.text) < Distance(c, look_.face);
    }

    // The box of the ink inside the key's face (its rim and corners left
    // out), leaving out `skip`; nothing when there is no ink.
    std::optional<QRectF> Box(const QRectF& skip = {}) const {
        const QRectF face = outline_.adjusted(2.5, 2.5, -2.5, -2.5);
        int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
        for (int y = Device(face.top()); y < Device(face.bottom()); ++y) {
            for (int x = Device(face.left()); x < Device(face.right()); ++x) {
                const QPointF at((x + 0.5) / ratio_, (y + 0.5) / ratio_);
                const bool corner = std::min(at.x() - outline_.left(), outline_.right() - at.x()) < 5 &&
                                    std::min(at.y() - outline_.top(), outline_.bottom() - at.y()) < 5;
                if (corner || skip.contains(at) || !At(x, y)) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
        if (right < 0) return std::nullopt;
        return QRectF(QPointF(left, top) / ratio_, QPointF(right, bottom) / ratio_);
    }

    // Whether a device column has ink between two heights (picture pixels).
    bool ColumnInked(int x, double fromY, double toY) const {
        for (int y = Device(fromY); y < Device(toY); ++y) {
            if (At(x, y)) return true;
        }
        return false;
    }

    int Device(double v) const { return static_cast<int>(std::floor(v * ratio_)); }

private:
    const QImage& picture_;
    int ratio_;
    KeyLook look_;
    QRectF outline_;
};

class PrintTest : public ::testing::TestWithParam<std::tuple<const char*, int, int>> {
protected:
    std::string model() const { return std::get<0>(GetParam()); }
    const SizeLayout& layout() const { return LayoutForSize(std::get<1>(GetParam())); }
    int ratio() const { return std::get<2>(GetParam()); }
    bool trig() const { return model() == "K394"; }
};

TEST_P(PrintTest, EveryLegendIsCentredOnItsKey) {
    const QImage picture = Built(model(), layout(), ratio());
    ASSERT_FALSE(picture.isNull());
    for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
        const QRectF outline = InPicture(OutlineRect(layout(), key));
        const KeyLegend legend = LegendOf(model(), layout(), key);
        // The key's character printed beside the legend is not the legend.
        const QRectF beside = legend.hasCharacter ? legend.character.box.adjusted(-1, -1, 1, 1) : QRectF();
        const auto ink = KeyInk(picture, ratio(), key, outline).Box(beside);
        ASSERT_TRUE(ink.has_value()) << "no legend on key " << key;
        EXPECT_NEAR(ink->center().x(), outline.center().x(), 1.5) << "key " << key;
        EXPECT_NEAR(ink->center().y(), outline.center().y(), 2) << "key " << key;
        // The drawing is where the print layout says.
        EXPECT_NEAR(ink->center().x(), legend.legend.box.center().x(), 1) << "key " << key;
        EXPECT_NEAR(ink->center().y(), legend.legend.box.center().y(), 1) << "key " << key;
    }
}

TEST_P(PrintTest, EveryHotKeyMarkOfTheWindowStandsUnderItsHotLetter) {
    const QImage picture = Built(model(), layout(), ratio());
    ASSERT_FALSE(picture.isNull());
    for (KeyIndex key : kMarkKeys) {
        // The trig model's Sin, Cos and Tan have no hot key: the window hides those marks.
        if (trig() && key >= kLength && key <= kHeight) continue;
        SCOPED_TRACE("key " + std::to_string(key));
        const PixelRect table = *MarkRect(layout().number, key);
        const PixelRect measured = HotKeyMarkRect(layout(), key);
        // The window's table is the one the drawing measures now.
        EXPECT_NEAR(table.left, measured.left, 0.01);
        EXPECT_NEAR(table.top, measured.top, 0.01);
        EXPECT_NEAR(table.width, measured.width, 0.01);
        // Where the window puts it: whole pixels of the client area.
        const QRectF mark(std::round(table.left) - kPhotoLeft, std::round(table.top) - kPhotoTop,
                          std::round(table.width), std::round(table.height));
        const QRectF outline = InPicture(OutlineRect(layout(), key));
        const KeyInk ink(picture, ratio(), key, outline);
        int inked = 0, columns = 0;
        double inkBottom = 0;
        for (int x = ink.Device(mark.left()); x < ink.Device(mark.right()); ++x) {
            ++columns;
            if (ink.ColumnInked(x, outline.top() + 2, mark.top())) ++inked;
            // Nothing printed where the bar lies.
            EXPECT_FALSE(ink.ColumnInked(x, mark.top(), mark.bottom())) << "the bar covers ink";
            for (int y = ink.Device(mark.top()) - 1; y > ink.Device(outline.top()); --y) {
                if (ink.At(x, y)) {
                    inkBottom = std::max(inkBottom, (y + 1.0) / ratio());
                    break;
                }
            }
        }
        // Under a letter along most of its length, and close under it.
        EXPECT_GE(inked * 2, columns) << inked << " of " << columns << " columns under ink";
        EXPECT_LE(mark.top() - inkBottom, 3.5 * PrintScale(layout()));
    }
}

TEST_P(PrintTest, MarksStandUnderTheRightLetter) {
    const QImage picture = Built(model(), layout(), ratio());
    ASSERT_FALSE(picture.isNull());
    const auto legendInk = [&](KeyIndex key) {
        const QRectF outline = InPicture(OutlineRect(layout(), key));
        const KeyLegend legend = LegendOf(model(), layout(), key);
        const QRectF beside = legend.hasCharacter ? legend.character.box.adjusted(-1, -1, 1, 1) : QRectF();
        return KeyInk(picture, ratio(), key, outline).Box(beside).value_or(QRectF());
    };
    const auto mark = [&](KeyIndex key) { return InPicture(*MarkRect(layout().number, key)); };
    // Meter's M and Pitch's P begin the word; Hip/V's V ends it.
    for (KeyIndex key : {kMeterKey, kPitch, kFeetKey}) {
        EXPECT_NEAR(mark(key).left(), legendInk(key).left(), 1.5) << "key " << key;
    }
    EXPECT_NEAR(mark(kHipValley).right(), legendInk(kHipValley).right(), 1.5);
    // Run's u and Miter's t stand inside the word.
    for (KeyIndex key : {kRun, kMiter}) {
        EXPECT_GT(mark(key).left(), legendInk(key).left() + 2) << "key " << key;
        EXPECT_LT(mark(key).right(), legendInk(key).right() - 2) << "key " << key;
    }
    // The backspace key answers the keyboard's backspace: the mark is under its arrow.
    EXPECT_NEAR(mark(kBackspace).center().x(), legendInk(kBackspace).center().x(), 1);
    EXPECT_FALSE(LegendOf(model(), layout(), kBackspace).hasCharacter);
    // Circ is typed "e" and the fraction bar "\": printed small on the
    // legend's right, the mark under them.
    for (KeyIndex key : {kCirc, kFractionBar}) {
        const KeyLegend legend = LegendOf(model(), layout(), key);
        ASSERT_TRUE(legend.hasCharacter) << "key " << key;
        EXPECT_GT(mark(key).left(), legendInk(key).right()) << "key " << key;
        EXPECT_LT(mark(key).right(), InPicture(OutlineRect(layout(), key)).right() - 1) << "key " << key;
        const QRectF outline = InPicture(OutlineRect(layout(), key));
        const auto character = KeyInk(picture, ratio(), key, outline).Box(legend.legend.box.adjusted(-1, -1, 1, 1));
        ASSERT_TRUE(character.has_value()) << "the character beside key " << key << " is not printed";
        EXPECT_NEAR(character->center().x(), mark(key).center().x(), 1.5) << "key " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(ModelsSizesAndRatios, PrintTest,
                         ::testing::Combine(::testing::ValuesIn(kModels), ::testing::Values(1, 2, 3),
                                            ::testing::ValuesIn(kPictureRatios)));

class CaptionTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    std::string model() const { return std::get<0>(GetParam()); }
    const SizeLayout& layout() const { return LayoutForSize(std::get<1>(GetParam())); }
};

TEST_P(CaptionTest, EveryCaptionHasClearSpaceAroundIt) {
    const std::vector<PrintedText> print = FaceplatePrint(model(), layout());
    const double space = 2 * PrintScale(layout());
    for (size_t i = 0; i < print.size(); ++i) {
        const PrintedText& a = print[i];
        if (a.kind == PrintedText::Kind::Legend || a.kind == PrintedText::Kind::KeyCharacter) continue;
        SCOPED_TRACE(a.text.toStdString());
        for (size_t j = 0; j < print.size(); ++j) {
            if (j == i) continue;
            EXPECT_FALSE(a.box.adjusted(-space, -space, space, space).intersects(print[j].box))
                << "touches " << print[j].text.toStdString();
        }
        // Clear of every key.
        for (KeyIndex key = 0; key < kPadKeyCount; ++key) {
            const QRectF outline = InPicture(OutlineRect(layout(), key));
            EXPECT_FALSE(a.box.adjusted(-1.5, -1.5, 1.5, 1.5).intersects(outline)) << "touches key " << key;
        }
    }
}

TEST_P(CaptionTest, EveryTextIsLegibleAtItsSize) {
    const double scale = PrintScale(layout());
    for (const PrintedText& t : FaceplatePrint(model(), layout())) {
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GE(t.font.pointSizeF() / 0.75, 7 * scale - 0.01) << "pixels high";
        EXPECT_GE(t.squeeze, 0.9) << "squeezed out of shape";
        EXPECT_NE(t.font.hintingPreference(), QFont::PreferNoHinting);
    }
}

TEST_P(CaptionTest, TheGapsBetweenSecondCaptionsAreBareInThePicture) {
    const QImage picture = Built(model(), layout(), 1);
    ASSERT_FALSE(picture.isNull());
    const std::vector<PrintedText> print = FaceplatePrint(model(), layout());
    for (const PrintedText& a : print) {
        for (const PrintedText& b : print) {
            if (a.kind != PrintedText::Kind::SecondCaption || b.kind != PrintedText::Kind::SecondCaption) continue;
            // Neighbours on one row, b right of a.
            if (std::abs(a.origin.y() - b.origin.y()) > 0.5 || b.box.left() < a.box.right()) continue;
            if (b.box.left() - a.box.right() > 25 * PrintScale(layout())) continue;
            SCOPED_TRACE(a.text.toStdString() + " | " + b.text.toStdString());
            const int x = static_cast<int>(std::floor((a.box.right() + b.box.left()) / 2));
            for (int y = static_cast<int>(a.box.top()); y < static_cast<int>(std::ceil(a.box.bottom())); ++y) {
                EXPECT_LT(Distance(picture.pixelColor(x, y), FaceplateColours::Body(y, picture.height())), 24)
                    << "print between the captions at " << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModelsAndSizes, CaptionTest,
                         ::testing::Combine(::testing::ValuesIn(kModels), ::testing::Values(1, 2, 3)));

}  // namespace
}  // namespace jl
