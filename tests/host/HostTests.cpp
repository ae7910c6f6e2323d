#include <gtest/gtest.h>

#include "HostedQuarn.h"

TEST (Host, DescribesThePlugin)
{
    const auto description = HostedQuarn::describe();

    EXPECT_EQ (description.name, "Quarn");
    EXPECT_EQ (description.manufacturerName, "Tamsork");
    EXPECT_EQ (description.version, "1.0.1");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_FALSE (description.isInstrument);
}
