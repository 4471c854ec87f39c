/*
 * Checks the order of the sorted lists, above all among equal keys, and what a walk meets when its
 * callback changes the list.
 */
#include "framework/misc/sorted_list.h"

#include <gmock/gmock.h>

namespace Halvane {
namespace {

std::string Walk(const auto& list) {
    std::string items;
    for (const char item : list) items += item;
    return items;
}

TEST(SortedList, AscendsAndPutsEqualsWhereTheSearchMeetsThem) {
    CustomSortedList<char> list;
    for (const char item : {'A', 'B', 'C', 'D'}) list.Add(item, 3);
    // The binary search stops at the first equal it meets and inserts there: A, BA, CBA, then D at
    // the middle index 1 gives CDBA.
    EXPECT_EQ(Walk(list), "CDBA");

    list.Add('B', 5);
    list.Add('E', -1);
    EXPECT_TRUE(list.RemoveItem('B'));
    EXPECT_FALSE(list.RemoveItem('X'));
    EXPECT_EQ(Walk(list), "ECDAB");

    SimpleSortedList<char, std::greater<>> simple;
    for (const char item : {'b', 'c', 'a', 'b'}) simple.Add(item);
    EXPECT_TRUE(simple.RemoveItem('b'));
    EXPECT_EQ(Walk(simple), "cba");
}

TEST(SortedList, MayChangeDuringAWalk) {
    CustomSortedList<char> list;
    for (const char item : {'a', 'b', 'c', 'd'}) list.Add(item, item);
    std::string met;
    list.ForEach([&](char item) {
        met += item;
        if (item == 'a') list.RemoveItem('a');
        if (item == 'c') list.Clear();
    });
    // Removing 'a' moves 'b' into its place, and the walk goes on at the next index, which holds
    // 'c'.
    EXPECT_EQ(met, "ac");
}

}  // namespace
}  // namespace Halvane
