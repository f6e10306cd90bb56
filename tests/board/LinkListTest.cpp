/*
 * Checks that ReadLinkList appends comma-separated links to a network, skipping comment and blank
 * lines. It also checks that a bad line is reported with the file name and line number and leaves
 * the network exactly as it was.
 */
#include "board/CTransportation.h"
#include "board/LinkList.h"

#include <gtest/gtest.h>

TEST(LinkList, AppendsLinksOrLeavesTheNetworkAsItWas)
{
    CTransportation t;
    t.Add("A1", "B1", 1);
    QString error;
    ASSERT_TRUE(linklist::ReadLinkList("\xEF\xBB\xBF; built later\r\nB1,C1*,2\r\n\r\n", "L.txt", &t, &error))
        << error.toStdString();
    EXPECT_EQ(t.NumItems(), 2);
    EXPECT_EQ(t.GetListItem(1, 1), "C1*");
    EXPECT_EQ(t.GetPath("A1", "C1"), (CTransportation::Routes{{1, 2}}));

    const CTransportation before = t;
    // The first line is valid but the second has owner 9, and the link read before it must not
    // remain.
    EXPECT_FALSE(linklist::ReadLinkList("C1,D1,3\nD1,E1,9\n", "L.txt", &t, &error));
    EXPECT_EQ(error, "L.txt:2: the player must be a number from 1 to 6");
    EXPECT_EQ(t, before);
    EXPECT_FALSE(t.IsConnected("A1", "D1"));
}
