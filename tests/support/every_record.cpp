// Every test gets the global records back as they were before it, also when an assertion ends
// it early: a listener keeps a guard over all of them from the start of each test (and of each
// test suite, for what SetUpTestSuite sets) to its end. A test's own changes then never reach
// the next test, in whatever order the tests run (CI runs them shuffled in one process).
// A record added to the program is added here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "curve/runpoint.h"
#include "curve/sclevel.h"
#include "curve/scparfix.h"
#include "fault/seis.h"
#include "fault/seistest.h"
#include "gral/inoutlib.h"
#include "gral/readfile.h"
#include "gral/runinfolib.h"
#include "gral/sio.h"
#include "math/anglelib.h"
#include "math/coordchge.h"
#include "plot/path.h"
#include "plot/plt.h"
#include "plot/psdevice.h"
#include "projection/llgrid.h"
#include "projection/projstate.h"
#include "projection/stereo.h"
#include "projection/stereo_frame.h"
#include "projection/stereo_plane.h"
#include "stress/mapsh.h"
#include "support/device_reset.h"
#include "support/record_guard.h"

namespace tavrin {
namespace {

// Every record but the event store, copied whole.
using record_copies =
    record_guard<iocom_rec, fiocom_rec, runinfocom_rec, readrealsetup_rec, trig_rec, anglerad_rec,
                 angleradi_rec, anglerads_rec, a2b_rec, seistest2_rec, projtype_rec, llorig_rec,
                 llpparam_rec, ellipsoid_rec, forimwpoly_rec, usable_parallels_rec, gridll_rec,
                 sprojtype_rec, schmidtparams_rec, wulfparams_rec, stefram2_rec, dspgcbk_rec,
                 dspaxbk_rec, ptblock_rec, cc2dbuff_rec, cc3dbuff_rec, pfixblock_rec, plevblock_rec,
                 mapshpar_rec, pltbuff1_rec, psparams_rec, plt1blk_rec, plt2blk_rec,
                 pltcharblk_rec>;

// The event store (10 MB) is not copied for every test: copying it, and writing it back, would
// fault in its pages twice in every test process. It starts as zero bytes, as the program image
// holds it, and a store left otherwise is put back to zero bytes. Only a store that is not in
// that state when the guard is made (filled by a SetUpTestSuite) is copied.
static_assert(std::is_trivially_copyable_v<fpsblk_rec>);

bool store_at_start_state() {
  static const unsigned char zeros[1 << 16] = {};
  const auto* p = reinterpret_cast<const unsigned char*>(&fpsblk);
  for (std::size_t at = 0; at < sizeof fpsblk; at += sizeof zeros) {
    const std::size_t n = std::min(sizeof zeros, sizeof fpsblk - at);
    if (std::memcmp(p + at, zeros, n) != 0) return false;
  }
  return true;
}

class store_guard {
 public:
  store_guard() {
    if (!store_at_start_state()) copy_ = std::make_unique<record_guard<fpsblk_rec>>(fpsblk);
  }
  ~store_guard() {
    if (copy_ == nullptr && !store_at_start_state()) {
      std::memset(static_cast<void*>(&fpsblk), 0, sizeof fpsblk);
    }
  }
  store_guard(const store_guard&) = delete;
  store_guard& operator=(const store_guard&) = delete;

 private:
  std::unique_ptr<record_guard<fpsblk_rec>> copy_;  // put back when it goes
};

struct every_record_guard {
  store_guard store;
  record_copies others{iocom,         fiocom,     runinfocom, readrealsetup,    trig,     anglerad,
                       angleradi,     anglerads,  a2b,        seistest2,        projtype, llorig,
                       llpparam,      ellipsoid,  forimwpoly, usable_parallels, gridll,   sprojtype,
                       schmidtparams, wulfparams, stefram2,   dspgcbk,          dspaxbk,  ptblock,
                       cc2dbuff,      cc3dbuff,   pfixblock,  plevblock,        mapshpar, pltbuff1,
                       psparams,      plt1blk,    plt2blk,    pltcharblk};
};

std::unique_ptr<every_record_guard> guard_all() { return std::make_unique<every_record_guard>(); }

class records_restored : public ::testing::EmptyTestEventListener {
  void OnTestSuiteStart(const ::testing::TestSuite&) override { suite_ = guard_all(); }
  void OnTestSuiteEnd(const ::testing::TestSuite&) override { suite_.reset(); }
  // The device's state outside the records too: a test that stopped inside a drawing must not
  // leave the next one counting its frames.
  void OnTestStart(const ::testing::TestInfo&) override {
    reset_plot_device();
    test_ = guard_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    test_.reset();
    reset_plot_device();
  }

  std::unique_ptr<every_record_guard> suite_;
  std::unique_ptr<every_record_guard> test_;
};

// Registered before main runs the tests (the listeners list belongs to the one UnitTest).
const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new records_restored);
  return true;
}();

}  // namespace
}  // namespace tavrin
