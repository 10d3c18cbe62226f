/*
 * Checks that initsio resets the shared iocom record to its start values, whatever was set before,
 * and writes a fixed listing of them. The test first sets the standard input unit to 15, turns the
 * command-file flag on and the second output level off, so initsio must change each of these back.
 */
#include "gral/sio.h"

#include <gtest/gtest.h>

#include "support/console.h"

namespace tavrin {
namespace {

TEST(initsio, StartValuesAndTheirListing) {
  console_capture con;
  iocom.isiu = 15;
  iocom.lcomf = true;
  iocom.lwito(2) = false;
  // Flags are listed as T or F; units 5 and 6 serve as both the standard and the error pair.
  initsio();
  EXPECT_EQ(iocom.isiu, 5);
  EXPECT_EQ(iocom.isou, 6);
  EXPECT_EQ(iocom.ieiu, 5);
  EXPECT_EQ(iocom.ieou, 6);
  EXPECT_FALSE(iocom.lcomf);
  EXPECT_FALSE(iocom.lplotf);
  EXPECT_TRUE(iocom.lpause);
  EXPECT_TRUE(iocom.lwito(1));
  EXPECT_TRUE(iocom.lwito(2));
  EXPECT_FALSE(iocom.lwito(3));
  // The listing as its layout describes it: heading, title, ten value lines, tail.
  EXPECT_EQ(con.output(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine initsio    \n"
            " @==========================================\n"
            " INITIALIZING INPUT/OUTPUT\n"
            " standard  input unit        =  5\n"
            " standard output unit        =  6\n"
            " error     input unit        =  5\n"
            " error    output unit        =  6\n"
            " minimum output enabled      :  T\n"
            " more    output enabled      :  T\n"
            " maximum output enabled      :  F\n"
            " command file open status    :  F\n"
            " plot    file open status    :  F\n"
            " pause after warning or error:  T\n"
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n");
}

}  // namespace
}  // namespace tavrin
