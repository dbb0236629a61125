#include "collection/DrawingScale.h"

#include <gtest/gtest.h>

using namespace vuvovo;

TEST(DrawingScale, UserPointsLandOnPixels) {
    const struct {
        QRectF user;
        QSizeF pixels;
        QPointF point, pixel;
    } cases[] = {
        // the corners of the user rectangle on the corners of the area
        {{0, 0, 10, 5}, {200, 100}, {0, 0}, {0, 0}},
        {{0, 0, 10, 5}, {200, 100}, {10, 5}, {200, 100}},
        {{-5, 2, 10, 4}, {100, 40}, {0, 3}, {50, 10}},
        // a negative height makes y point upwards: the top edge is the largest y
        {{-10, 10, 20, -20}, {400, 200}, {0, 0}, {200, 100}},
        {{-10, 10, 20, -20}, {400, 200}, {-10, -10}, {0, 200}},
        {{-10, 10, 20, -20}, {400, 200}, {5, 5}, {300, 50}},
        // nothing to map onto: as it is
        {{0, 0, 0, 5}, {100, 100}, {3, 4}, {3, 4}},
        {{0, 0, 10, 5}, {0, 100}, {3, 4}, {3, 4}},
    };
    for (const auto& c : cases) {
        const QTransform t = userTransform(c.user, c.pixels);
        const QPointF got = t.map(c.point);
        EXPECT_NEAR(got.x(), c.pixel.x(), 1e-9) << c.point.x() << "," << c.point.y();
        EXPECT_NEAR(got.y(), c.pixel.y(), 1e-9) << c.point.x() << "," << c.point.y();
        const QPointF back = t.inverted().map(got);
        EXPECT_NEAR(back.x(), c.point.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.point.y(), 1e-9);
    }
}

TEST(DrawingScale, MillimetresAt96PixelsAnInch) {
    const QTransform t = millimetreTransform();
    EXPECT_NEAR(t.map(QPointF(25.4, 12.7)).x(), 96, 1e-9);
    EXPECT_NEAR(t.map(QPointF(25.4, 12.7)).y(), 48, 1e-9);
    EXPECT_NEAR(t.inverted().map(QPointF(10, 20)).x(), 2.6458333, 1e-6);
}
