#include "projection/projlln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "math/anglelib.h"
#include "math/coordchge.h"
#include "projection/ellipsoid.h"
#include "projection/llgrid.h"
#include "projection/projparam.h"
#include "projection/projstate.h"
#include "support/console.h"
#include "support/record_guard.h"
#include "unit/projection/projection_fixture.h"

namespace tavrin {
namespace {

// The parameters of one case in degrees; those not named keep their start-up values (the
// central angle 180 degrees; the perspectives are given 60).
struct params {
  float lam0 = 0.0f;     // central longitude
  float lam2 = 0.0f;     // second longitude, the true-scale meridian of code 14
  float phi1 = 30.0f;    // first latitude
  float phi2 = 60.0f;    // second latitude
  float alpha = 180.0f;  // central angle
};

// One point under one code: (lon, lat) in degrees and the map coordinates (x, y) before the
// origin offsets (llorig cleared), against the source named beside it. The oblique centre is
// (0, 45 N) throughout (the fixture's ab).
//
// "proj ..." rows: PROJ 9.1, echo "lon lat" | proj -f %.9f <arguments>, where B stands for
// 6356752.5 / 6378137 = 0.9966472184589324 (the GRS80 radii as stored). The map frames
// coincide with PROJ's once scales that differ by a constant factor are folded into +R: half
// the radius for Lambert's azimuthal equal-area and the stereographic, Mollweide / sqrt 2, Van
// der Grinten / pi; the perspective's eye at 1/sin 30 = 2 from the centre is +h = (P - 1) R with
// R = cos 30 P / (P - 1) = sqrt 3; Albers' latitude origin is its parallel (+lat_0 = +lat_1).
// Points beyond PROJ's visible hemisphere are left out. Tolerance 1e-5 for single precision on
// values up to 2; 1e-6 for the points within a degree of the equator or the central meridian;
// 1e-3 for Mollweide against PROJ (its table holds tenths of a degree, the hand rows check the
// table itself).
struct row {
  int32_t code;
  params par;
  float lon, lat;
  float x, y;
  float tol;
  const char* source;
};

class projlln_test : public projection_state {
 protected:
  static void set_state(int32_t code, const params& p) {
    llpparam.clear();
    llpparam.w(1) = rad(p.lam0);
    llpparam.w(2) = rad(p.lam2);
    llpparam.w(3) = rad(p.phi1);
    llpparam.w(4) = rad(p.phi2);
    llpparam.w(8) = rad(p.alpha);
    projtype.iproj = code;
    run_constants(code);
    llorig.clear();
  }

  static void check_rows(const std::vector<row>& rows) {
    for (const row& r : rows) {
      SCOPED_TRACE("code " + std::to_string(r.code) + " (" + std::to_string(r.lon) + ", " +
                   std::to_string(r.lat) + "): " + r.source);
      set_state(r.code, r.par);
      const float lon = rad(r.lon);
      const float lat = rad(r.lat);
      float x, y;
      projlln(&x, &y, &lon, &lat, 1);
      EXPECT_NEAR(x, r.x, r.tol);
      EXPECT_NEAR(y, r.y, r.tol);
    }
  }
};

// The sources, one PROJ command line each.
constexpr const char* proj_tmerc = "proj +proj=tmerc +R=1";
constexpr const char* proj_tmerc_ellipsoid = "proj +proj=tmerc +approx +a=1 +b=B";
// Longitudes whole turns away from 10 degrees, at PROJ's values for 10 50 (PROJ refuses a
// longitude beyond a turn). 3610 degrees in single precision is off by 1e-6 rad, and the ten
// turns of single-precision 2 pi by 1.7e-6.
constexpr const char* proj_tmerc_ellipsoid_turns =
    "proj +proj=tmerc +approx +a=1 +b=B at 10 50, the longitude ten turns on";
constexpr const char* proj_merc = "proj +proj=merc +R=1";
constexpr const char* proj_merc_ellipsoid = "proj +proj=merc +a=1 +b=B";
constexpr const char* proj_cea = "proj +proj=cea +R=1";
constexpr const char* proj_lcc = "proj +proj=lcc +R=1 +lat_1=30 +lat_2=60";
constexpr const char* proj_lcc_38 = "proj +proj=lcc +R=1 +lat_1=38 +lat_2=38";
constexpr const char* proj_lcc_ellipsoid = "proj +proj=lcc +a=1 +b=B +lat_1=30 +lat_2=60";
constexpr const char* proj_aea = "proj +proj=aea +R=1 +lat_1=30 +lat_2=30 +lat_0=30";
constexpr const char* proj_aea_40 = "proj +proj=aea +R=1 +lat_1=40 +lat_2=40 +lat_0=40";
constexpr const char* proj_aea_001 = "proj +proj=aea +R=1 +lat_1=0.01 +lat_2=0.01 +lat_0=0.01";
constexpr const char* proj_aea_01 = "proj +proj=aea +R=1 +lat_1=0.1 +lat_2=0.1 +lat_0=0.1";
constexpr const char* proj_aea_m001 = "proj +proj=aea +R=1 +lat_1=-0.01 +lat_2=-0.01 +lat_0=-0.01";
constexpr const char* proj_lcc_near_symmetric = "proj +proj=lcc +R=1 +lat_1=-30 +lat_2=30.001";
constexpr const char* proj_lcc_ellipsoid_near_symmetric =
    "proj +proj=lcc +a=1 +b=B +lat_1=-30 +lat_2=30.001";
constexpr const char* proj_lcc_near_north_pole = "proj +proj=lcc +R=1 +lat_1=89.999 +lat_2=89.9991";
constexpr const char* proj_lcc_ellipsoid_near_north_pole =
    "proj +proj=lcc +a=1 +b=B +lat_1=89.999 +lat_2=89.9991";
constexpr const char* proj_lcc_near_south_pole =
    "proj +proj=lcc +R=1 +lat_1=-89.999 +lat_2=-89.9991";
constexpr const char* proj_lcc_ellipsoid_near_south_pole =
    "proj +proj=lcc +a=1 +b=B +lat_1=-89.999 +lat_2=-89.9991";
constexpr const char* proj_laea_polar = "proj +proj=laea +lat_0=90 +R=0.5";
constexpr const char* proj_laea_oblique = "proj +proj=laea +lat_0=45 +R=0.5";
constexpr const char* proj_stere_polar = "proj +proj=stere +lat_0=90 +R=0.5";
constexpr const char* proj_stere_oblique = "proj +proj=stere +lat_0=45 +R=0.5";
constexpr const char* proj_ortho_polar = "proj +proj=ortho +lat_0=90 +R=1";
constexpr const char* proj_ortho_oblique = "proj +proj=ortho +lat_0=45 +R=1";
constexpr const char* proj_nsper_polar = "proj +proj=nsper +lat_0=90 +R=1.7320508 +h=1.7320508";
constexpr const char* proj_nsper_oblique = "proj +proj=nsper +lat_0=45 +R=1.7320508 +h=1.7320508";
constexpr const char* proj_gnom_polar = "proj +proj=gnom +lat_0=90 +R=1";
constexpr const char* proj_gnom_oblique = "proj +proj=gnom +lat_0=45 +R=1";
constexpr const char* proj_poly = "proj +proj=poly +R=1";
constexpr const char* proj_imw_p_ellipsoid =
    "proj +proj=imw_p +lat_1=30 +lat_2=60 +lon_1=2 +a=1 +b=B";
constexpr const char* proj_imw_p_ellipsoid_sheet =
    "proj +proj=imw_p +lat_1=4 +lat_2=8 +lon_0=-60 +lon_1=2 +a=1 +b=B";
constexpr const char* proj_imw_p_ellipsoid_36_40 =
    "proj +proj=imw_p +lat_1=36 +lat_2=40 +lon_0=24 +lon_1=2 +a=1 +b=B";
// Latitude 0 itself: the limit of the construction, taken as PROJ's value at latitude 1e-6
// degree (PROJ draws latitude 0 on the line y = 0 instead; its values at +1e-6 and -1e-6
// agree to 4e-8, the limit lies between them).
constexpr const char* proj_imw_p_limit = "the sheet's proj line at latitude 1e-6: the limit";
constexpr const char* proj_bonne = "proj +proj=bonne +lat_1=30 +R=1";
constexpr const char* proj_bonne_90 = "proj +proj=bonne +lat_1=90 +R=1";
constexpr const char* proj_bonne_001 = "proj +proj=bonne +lat_1=0.01 +R=1";
constexpr const char* proj_bonne_01 = "proj +proj=bonne +lat_1=0.1 +R=1";
constexpr const char* proj_bonne_m001 = "proj +proj=bonne +lat_1=-0.01 +R=1";
constexpr const char* proj_sinu = "proj +proj=sinu +R=1";
constexpr const char* proj_moll = "proj +proj=moll +R=0.70710678";
constexpr const char* proj_vandg = "proj +proj=vandg +R=0.3183098861837907";

// Parameter sets other than the start-up values.
constexpr params sheet_4_8n{.lam0 = -60, .lam2 = -58, .phi1 = 4, .phi2 = 8};
constexpr params sheet_36_40n{.lam0 = 24, .lam2 = 26, .phi1 = 36, .phi2 = 40};
constexpr params near_symmetric{.phi1 = -30, .phi2 = 30.001f};
constexpr params near_north_pole{.phi1 = 89.999f, .phi2 = 89.9991f};
constexpr params near_south_pole{.phi1 = -89.999f, .phi2 = -89.9991f};
constexpr params parallel_001{.phi1 = 0.01f};
constexpr params parallel_01{.phi1 = 0.1f};
constexpr params parallel_m001{.phi1 = -0.01f};
constexpr params equal_38{.phi1 = 38, .phi2 = 38};
constexpr params parallel_40{.phi1 = 40};
constexpr params view_60{.alpha = 60};
constexpr params true_scale_2e{.lam2 = 2};

const std::vector<row> cylindrical_rows = {
    {1, {}, 0.0f, 45.0f, 0.0f, 0.785398163f, 1e-5f, proj_tmerc},
    {1, {}, 10.0f, 50.0f, 0.112085938f, 0.880192459f, 1e-5f, proj_tmerc},
    {1, {}, -20.0f, 30.0f, -0.305346934f, 0.550942918f, 1e-5f, proj_tmerc},
    {1, {}, 60.0f, -20.0f, 1.138172138f, -0.629232887f, 1e-5f, proj_tmerc},
    {2, {}, 0.0f, 45.0f, 0.0f, 0.7815675f, 1e-5f, proj_tmerc_ellipsoid},
    {2, {}, 10.0f, 50.0f, 0.112307376f, 0.876267889f, 1e-5f, proj_tmerc_ellipsoid},
    {2, {}, -20.0f, 30.0f, -0.30562567f, 0.547922702f, 1e-5f, proj_tmerc_ellipsoid},
    {2, {}, 3610.0f, 50.0f, 0.112307376f, 0.876267889f, 1e-5f, proj_tmerc_ellipsoid_turns},
    {2, {}, -3590.0f, 50.0f, 0.112307376f, 0.876267889f, 1e-5f, proj_tmerc_ellipsoid_turns},
    {15, {}, 0.0f, 45.0f, 0.0f, 0.881373587f, 1e-5f, proj_merc},
    {15, {}, 0.0f, 0.0f, 0.0f, 0.0f, 1e-5f, proj_merc},
    {15, {}, 10.0f, 50.0f, 0.174532925f, 1.010683189f, 1e-5f, proj_merc},
    {15, {}, -20.0f, 30.0f, -0.34906585f, 0.549306144f, 1e-5f, proj_merc},
    {15, {}, 60.0f, -20.0f, 1.047197551f, -0.356378505f, 1e-5f, proj_merc},
    {16, {}, 0.0f, 45.0f, 0.0f, 0.876634695f, 1e-5f, proj_merc_ellipsoid},
    {16, {}, 0.0f, 0.0f, 0.0f, 0.0f, 1e-5f, proj_merc_ellipsoid},
    {16, {}, 10.0f, 50.0f, 0.174532925f, 1.00554831f, 1e-5f, proj_merc_ellipsoid},
    {16, {}, -20.0f, 30.0f, -0.34906585f, 0.545957114f, 1e-5f, proj_merc_ellipsoid},
    {16, {}, 60.0f, -20.0f, 1.047197551f, -0.354088314f, 1e-5f, proj_merc_ellipsoid},
    {23, {}, 0.0f, 45.0f, 0.0f, 0.707106781f, 1e-5f, proj_cea},
    {23, {}, 10.0f, 50.0f, 0.174532925f, 0.766044443f, 1e-5f, proj_cea},
    {23, {}, -20.0f, 30.0f, -0.34906585f, 0.5f, 1e-5f, proj_cea},
    {23, {}, 60.0f, -20.0f, 1.047197551f, -0.342020143f, 1e-5f, proj_cea},
};

// The equal parallels 38/38 are the tangent cone (n = sin 38 degrees). The parallels -30/30.001
// give a cone constant of 9.1e-6 and F = 95015: y is the small difference of terms near F.
// Parallels within 1e-3 degree of a pole (1.7e-5 rad): n = 1 and F = 2 to within 1e-9, which
// tan(pi/4 - phi/2) taken with single-precision pi/4 (2.2e-8 above pi/4) moves by a part in a
// few hundred.
// Albers with its parallel within a tenth of a degree of the equator: y is a small difference
// divided by n = sin phi1.
const std::vector<row> conic_rows = {
    {3, {}, 0.0f, 45.0f, 0.0f, 0.838725665f, 1e-5f, proj_lcc},
    {3, {}, 10.0f, 50.0f, 0.108367184f, 0.929840423f, 1e-5f, proj_lcc},
    {3, {}, -20.0f, 30.0f, -0.299166269f, 0.620319118f, 1e-5f, proj_lcc},
    {3, {}, 60.0f, -20.0f, 1.576098673f, 0.098959182f, 1e-5f, proj_lcc},
    {3, equal_38, 0.0f, 45.0f, 0.0f, 0.83397238f, 1e-5f, proj_lcc_38},
    {3, equal_38, 10.0f, 50.0f, 0.114633904f, 0.92871085f, 1e-5f, proj_lcc_38},
    {4, {}, 0.0f, 45.0f, 0.0f, 0.834195992f, 1e-5f, proj_lcc_ellipsoid},
    {4, {}, 10.0f, 50.0f, 0.10859138f, 0.925229957f, 1e-5f, proj_lcc_ellipsoid},
    {4, {}, -20.0f, 30.0f, -0.299416012f, 0.616566457f, 1e-5f, proj_lcc_ellipsoid},
    {4, {}, 60.0f, -20.0f, 1.571169633f, 0.101674813f, 1e-5f, proj_lcc_ellipsoid},
    {3, near_symmetric, 0.0f, 45.0f, 0.0f, 0.763284986f, 1e-5f, proj_lcc_near_symmetric},
    {3, near_symmetric, 10.0f, 50.0f, 0.151147784f, 0.875268971f, 1e-5f, proj_lcc_near_symmetric},
    {3, near_symmetric, -20.0f, 30.0f, -0.302296848f, 0.475709964f, 1e-5f, proj_lcc_near_symmetric},
    {3, near_symmetric, 60.0f, -20.0f, 0.906898077f, -0.308627432f, 1e-5f, proj_lcc_near_symmetric},
    {4, near_symmetric, 0.0f, 45.0f, 0.0f, 0.759817128f, 1e-5f, proj_lcc_ellipsoid_near_symmetric},
    {4, near_symmetric, 10.0f, 50.0f, 0.151274432f, 0.871551728f, 1e-5f,
     proj_lcc_ellipsoid_near_symmetric},
    {4, near_symmetric, 60.0f, -20.0f, 0.907657922f, -0.306900995f, 1e-5f,
     proj_lcc_ellipsoid_near_symmetric},
    {3, near_north_pole, 90.0f, 80.0f, 0.174977327f, 2.0f, 1e-5f, proj_lcc_near_north_pole},
    {3, near_north_pole, 0.0f, 80.0f, 0.0f, 1.825022673f, 1e-5f, proj_lcc_near_north_pole},
    {3, near_north_pole, -20.0f, 30.0f, -0.394930844f, 0.914936425f, 1e-5f,
     proj_lcc_near_north_pole},
    {3, near_north_pole, 60.0f, -20.0f, 2.473624908f, 0.571851993f, 1e-5f,
     proj_lcc_near_north_pole},
    {3, near_south_pole, 90.0f, -80.0f, 0.174977327f, -1.999999997f, 1e-5f,
     proj_lcc_near_south_pole},
    {3, near_south_pole, 10.0f, -50.0f, 0.126405536f, -1.283118581f, 1e-5f,
     proj_lcc_near_south_pole},
    {4, near_north_pole, 90.0f, 80.0f, 0.175547988f, 1.993309402f, 1e-5f,
     proj_lcc_ellipsoid_near_north_pole},
    {4, near_north_pole, 10.0f, 50.0f, 0.126631241f, 1.275147947f, 1e-5f,
     proj_lcc_ellipsoid_near_north_pole},
    {4, near_north_pole, 60.0f, -20.0f, 2.459710232f, 0.573195037f, 1e-5f,
     proj_lcc_ellipsoid_near_north_pole},
    {4, near_south_pole, 90.0f, -80.0f, 0.175547988f, -1.993309402f, 1e-5f,
     proj_lcc_ellipsoid_near_south_pole},
    {19, {}, 0.0f, 45.0f, 0.0f, 0.258425049f, 1e-5f, proj_aea},
    {19, {}, 10.0f, 50.0f, 0.121263122f, 0.346006983f, 1e-5f, proj_aea},
    {19, {}, -20.0f, 30.0f, -0.300767466f, 0.026313744f, 1e-5f, proj_aea},
    {19, {}, 60.0f, -20.0f, 1.261752806f, -0.453369159f, 1e-5f, proj_aea},
    {19, parallel_40, 0.0f, 45.0f, 0.0f, 0.087149188f, 1e-5f, proj_aea_40},
    {19, parallel_40, 10.0f, 50.0f, 0.113992051f, 0.179935796f, 1e-5f, proj_aea_40},
    {19, parallel_40, -20.0f, 30.0f, -0.303816972f, -0.139504476f, 1e-5f, proj_aea_40},
    {19, parallel_001, 0.0f, 45.0f, 0.0f, 0.706975876f, 1e-5f, proj_aea_001},
    {19, parallel_001, 60.0f, -20.0f, 1.047260071f, -0.342088759f, 1e-5f, proj_aea_001},
    {19, parallel_001, 0.0f, 0.01f, 0.0f, 0.0f, 1e-6f, proj_aea_001},
    {19, parallel_01, 10.0f, 50.0f, 0.174299682f, 0.764837279f, 1e-5f, proj_aea_01},
    {19, parallel_01, -20.0f, 30.0f, -0.348761611f, 0.498578505f, 1e-5f, proj_aea_01},
    {19, parallel_m001, 10.0f, 50.0f, 0.174556261f, 0.766165103f, 1e-5f, proj_aea_m001},
};

const std::vector<row> azimuthal_rows = {
    {5, {}, 0.0f, 45.0f, 0.0f, -0.382683432f, 1e-5f, proj_laea_polar},
    {5, {}, 0.0f, 90.0f, 0.0f, 0.0f, 1e-5f, proj_laea_polar},
    {5, {}, 90.0f, 0.0f, 0.707106781f, 0.0f, 1e-5f, proj_laea_polar},
    {5, {}, 10.0f, 50.0f, 0.059391175f, -0.336824089f, 1e-5f, proj_laea_polar},
    {5, {}, -20.0f, 30.0f, -0.171010072f, -0.46984631f, 1e-5f, proj_laea_polar},
    {5, {}, 60.0f, -20.0f, 0.70940648f, -0.409576022f, 1e-5f, proj_laea_polar},
    {6, {}, 0.0f, 45.0f, 0.0f, 0.0f, 1e-5f, proj_laea_oblique},
    {6, {}, 10.0f, 50.0f, 0.055959488f, 0.047156895f, 1e-5f, proj_laea_oblique},
    {6, {}, -20.0f, 30.0f, -0.150800138f, -0.112967666f, 1e-5f, proj_laea_oblique},
    {6, {}, 60.0f, -20.0f, 0.551075582f, -0.388744554f, 1e-5f, proj_laea_oblique},
    {7, {}, 0.0f, 45.0f, 0.0f, -0.414213562f, 1e-5f, proj_stere_polar},
    {7, {}, 10.0f, 50.0f, 0.063202768f, -0.358440709f, 1e-5f, proj_stere_polar},
    {7, {}, -20.0f, 30.0f, -0.197465422f, -0.542531788f, 1e-5f, proj_stere_polar},
    {7, {}, 60.0f, -20.0f, 1.236812454f, -0.714074003f, 1e-5f, proj_stere_polar},
    {8, {}, 0.0f, 45.0f, 0.0f, 0.0f, 1e-5f, proj_stere_oblique},
    {8, {}, 10.0f, 50.0f, 0.056109931f, 0.047283673f, 1e-5f, proj_stere_oblique},
    {8, {}, -20.0f, 30.0f, -0.153550473f, -0.115028001f, 1e-5f, proj_stere_oblique},
    {8, {}, 60.0f, -20.0f, 0.746338564f, -0.526488675f, 1e-5f, proj_stere_oblique},
    {9, {}, 0.0f, 45.0f, 0.0f, -0.707106781f, 1e-5f, proj_ortho_polar},
    {9, {}, 10.0f, 50.0f, 0.111618897f, -0.633022222f, 1e-5f, proj_ortho_polar},
    {9, {}, -20.0f, 30.0f, -0.296198133f, -0.813797681f, 1e-5f, proj_ortho_polar},
    {10, {}, 0.0f, 45.0f, 0.0f, 0.0f, 1e-5f, proj_ortho_oblique},
    {10, {}, 10.0f, 50.0f, 0.111618897f, 0.094060915f, 1e-5f, proj_ortho_oblique},
    {10, {}, -20.0f, 30.0f, -0.296198133f, -0.221888468f, 1e-5f, proj_ortho_oblique},
    {10, {}, 60.0f, -20.0f, 0.813797681f, -0.574076275f, 1e-5f, proj_ortho_oblique},
    {11, view_60, 0.0f, 45.0f, 0.0f, -0.947290038f, 1e-5f, proj_nsper_polar},
    {11, view_60, 10.0f, 50.0f, 0.156674686f, -0.888546301f, 1e-5f, proj_nsper_polar},
    {12, view_60, 0.0f, 45.0f, 0.0f, 0.0f, 1e-5f, proj_nsper_oblique},
    {12, view_60, 10.0f, 50.0f, 0.191280891f, 0.161191842f, 1e-5f, proj_nsper_oblique},
    {12, view_60, -20.0f, 30.0f, -0.479017682f, -0.358842572f, 1e-5f, proj_nsper_oblique},
    {17, {}, 0.0f, 45.0f, 0.0f, -1.0f, 1e-5f, proj_gnom_polar},
    {17, {}, 10.0f, 50.0f, 0.145708122f, -0.826351822f, 1e-5f, proj_gnom_polar},
    {17, {}, -20.0f, 30.0f, -0.592396265f, -1.627595363f, 1e-5f, proj_gnom_polar},
    {18, {}, 0.0f, 45.0f, 0.0f, 0.0f, 1e-5f, proj_gnom_oblique},
    {18, {}, 10.0f, 50.0f, 0.112827331f, 0.095079259f, 1e-5f, proj_gnom_oblique},
    {18, {}, -20.0f, 30.0f, -0.31883708f, -0.238847797f, 1e-5f, proj_gnom_oblique},
};

// Code 14 on the sheet 4 to 8 N, 60 W, true-scale meridian 2 degrees east of the central one:
// points within a twentieth of a degree of the equator, where single precision cancelled.
const std::vector<row> polyconic_rows = {
    {13, {}, 0.0f, 45.0f, 0.0f, 0.785398163f, 1e-5f, proj_poly},
    {13, {}, 10.0f, 50.0f, 0.111853662f, 0.880153201f, 1e-5f, proj_poly},
    {13, {}, -20.0f, 30.0f, -0.300767466f, 0.549912519f, 1e-5f, proj_poly},
    {13, {}, 60.0f, -20.0f, 0.963139407f, -0.52341392f, 1e-5f, proj_poly},
    {13, {}, 89.99f, 0.01f, 1.57062175f, 0.000389806f, 1e-5f, proj_poly},
    {13, {}, 30.0f, 0.001f, 0.523598776f, 0.000019846f, 1e-5f, proj_poly},
    {14, true_scale_2e, 0.0f, 45.0f, 0.0f, 0.260923022f, 1e-5f, proj_imw_p_ellipsoid},
    {14, true_scale_2e, 10.0f, 50.0f, 0.108450538f, 0.355081801f, 1e-5f, proj_imw_p_ellipsoid},
    {14, true_scale_2e, -20.0f, 30.0f, -0.301019462f, 0.02633579f, 1e-5f, proj_imw_p_ellipsoid},
    {14, sheet_4_8n, -57.0f, 4.0f, 0.052233066f, 0.000095389f, 1e-6f, proj_imw_p_ellipsoid_sheet},
    {14, sheet_4_8n, -59.0f, 6.0f, 0.017347802f, 0.034670309f, 1e-6f, proj_imw_p_ellipsoid_sheet},
    {14, sheet_4_8n, -57.0f, 0.05f, 0.052608135f, -0.068436604f, 1e-6f, proj_imw_p_ellipsoid_sheet},
    {14, sheet_4_8n, -57.0f, 0.001f, 0.052612788f, -0.069286742f, 1e-6f,
     proj_imw_p_ellipsoid_sheet},
    {14, sheet_4_8n, -60.0f, 0.001f, 0.0f, -0.069286766f, 1e-6f, proj_imw_p_ellipsoid_sheet},
    {14, sheet_4_8n, -63.0f, -0.01f, -0.052613833f, -0.069477589f, 1e-6f,
     proj_imw_p_ellipsoid_sheet},
    // Latitude 0 against its neighbours 1e-6 degree away, on three sheets.
    {14, sheet_4_8n, -57.0f, 0.0f, 0.052612883f, -0.069304071f, 1e-6f, proj_imw_p_limit},
    {14, sheet_4_8n, -57.0f, 1e-6f, 0.052612883f, -0.069304071f, 1e-6f, proj_imw_p_ellipsoid_sheet},
    {14, sheet_4_8n, -57.0f, -1e-6f, 0.052612883f, -0.069304109f, 1e-6f,
     proj_imw_p_ellipsoid_sheet},
    {14, sheet_36_40n, 30.0f, 0.0f, 0.125209081f, -0.624441348f, 1e-6f, proj_imw_p_limit},
    {14, sheet_36_40n, 30.0f, 1e-6f, 0.125209081f, -0.624441348f, 1e-6f,
     proj_imw_p_ellipsoid_36_40},
    {14, sheet_36_40n, 30.0f, -1e-6f, 0.125209083f, -0.624441378f, 1e-6f,
     proj_imw_p_ellipsoid_36_40},
    {14, true_scale_2e, 10.0f, 0.0f, 0.215524627f, -0.520126842f, 1e-6f, proj_imw_p_limit},
    {14, true_scale_2e, 10.0f, 1e-6f, 0.215524627f, -0.520126842f, 1e-6f, proj_imw_p_ellipsoid},
    {14, true_scale_2e, 10.0f, -1e-6f, 0.215524634f, -0.520126879f, 1e-6f, proj_imw_p_ellipsoid},
};

// Bonne with its parallel within a tenth of a degree of the equator: y is cot phi1 less a radius
// close to it.
const std::vector<row> pseudoconic_rows = {
    {20, {}, 0.0f, 45.0f, 0.0f, 0.261799388f, 1e-5f, proj_bonne},
    {20, {}, 10.0f, 50.0f, 0.112064602f, 0.353613679f, 1e-5f, proj_bonne},
    {20, {}, -20.0f, 30.0f, -0.300767466f, 0.026313744f, 1e-5f, proj_bonne},
    {20, {}, 60.0f, -20.0f, 0.960801909f, -0.68898248f, 1e-5f, proj_bonne},
    {20, parallel_001, 0.0f, 45.0f, 0.0f, 0.78522363f, 1e-5f, proj_bonne_001},
    {20, parallel_001, 60.0f, -20.0f, 0.984043807f, -0.349155885f, 1e-5f, proj_bonne_001},
    {20, parallel_001, 0.0f, 0.01f, 0.0f, 0.0f, 1e-6f, proj_bonne_001},
    {20, parallel_01, 10.0f, 50.0f, 0.112187601f, 0.870930297f, 1e-5f, proj_bonne_01},
    {20, parallel_01, -20.0f, 30.0f, -0.30229988f, 0.521933268f, 1e-5f, proj_bonne_01},
    {20, parallel_m001, 10.0f, 50.0f, 0.112187602f, 0.872838061f, 1e-5f, proj_bonne_m001},
    {21, {}, 0.0f, 45.0f, 0.0f, -0.785398163f, 1e-5f, proj_bonne_90},
    {21, {}, 40.0f, 90.0f, 0.0f, 0.0f, 1e-5f, proj_bonne_90},
    {21, {}, 10.0f, 50.0f, 0.111705379f, -0.689136982f, 1e-5f, proj_bonne_90},
    {21, {}, -20.0f, 30.0f, -0.298118744f, -1.003866488f, 1e-5f, proj_bonne_90},
    {21, {}, 60.0f, -20.0f, 0.941518712f, -1.673144732f, 1e-5f, proj_bonne_90},
};

// The hand rows read the Mollweide table: theta of latitude 44.5 lies halfway between the rows
// 44 (35.5) and 45 (36.3), Y = sin 35.9 deg = 0.5863724; row 30 is 23.8, Y(-30) =
// -sin 23.8 deg = -0.4035453; at the pole theta = 90 deg, X = 0 and Y = 1.
const std::vector<row> pseudocylindrical_rows = {
    {22, {}, 0.0f, 45.0f, 0.0f, 0.785398163f, 1e-5f, proj_sinu},
    {22, {}, 10.0f, 50.0f, 0.112187602f, 0.872664626f, 1e-5f, proj_sinu},
    {22, {}, -20.0f, 30.0f, -0.302299894f, 0.523598776f, 1e-5f, proj_sinu},
    {22, {}, 60.0f, -20.0f, 0.984043811f, -0.34906585f, 1e-5f, proj_sinu},
    {24, {}, 0.0f, 45.0f, 0.0f, 0.592041749f, 1e-3f, proj_moll},
    {24, {}, 10.0f, 50.0f, 0.084326957f, 0.651157515f, 1e-3f, proj_moll},
    {24, {}, -20.0f, 30.0f, -0.203282448f, 0.403972753f, 1e-3f, proj_moll},
    {24, {}, 60.0f, -20.0f, 0.641528724f, -0.27201473f, 1e-3f, proj_moll},
    {24, {}, 10.0f, 90.0f, 0.000000694f, 0.999999998f, 1e-3f, proj_moll},
    {24, {}, 0.0f, 44.5f, 0.0f, 0.5863724f, 1e-6f, "hand: sin 35.9 deg"},
    {24, {}, 0.0f, -30.0f, 0.0f, -0.4035453f, 1e-6f, "hand: -sin 23.8 deg"},
    {24, {}, 10.0f, 90.0f, 0.0f, 1.0f, 1e-6f, "hand: theta = 90 deg"},
};

// A point 0.4 degree off the central meridian is drawn on it (PROJ would not): Y = T =
// (2a/pi) / (1 + sqrt(1 - 4a^2/pi^2)) with a = 10 deg, 0.1111111 / 1.9938080 = 0.0557281.
// Within a thousandth of a degree of the equator PROJ's closed form cancels (it gives y =
// 6.098e-6 at (0.6, 0.001), where the parallel lies between 5.55555e-6 and 5.55560e-6): the
// rows there come from Snyder's closed form (29-1 to 29-6 with pi R = 1) evaluated at 50
// digits, `vdg_50_digits` below. Tolerance 1e-7: single-precision x near 0.5 and the rounding
// of the inputs.
constexpr const char* vdg_50_digits =
    "python3 mpmath, mp.dps = 50: theta = asin|2 phi/pi|, A = |pi/lambda - lambda/pi| / 2, "
    "G = cos theta / (sin theta + cos theta - 1), P = G (2/sin theta - 1), Q = A^2 + G, "
    "x = (A (G - P^2) + sqrt(A^2 (G - P^2)^2 - (P^2 + A^2)(G^2 - P^2))) / (P^2 + A^2), "
    "y = (P Q - A sqrt((A^2 + 1)(P^2 + A^2) - Q^2)) / (P^2 + A^2)";
const std::vector<row> vandergrinten_rows = {
    {25, {}, 0.0f, 45.0f, 0.0f, 0.267949192f, 1e-5f, proj_vandg},
    {25, {}, 10.0f, 50.0f, 0.050449889f, 0.303577967f, 1e-5f, proj_vandg},
    {25, {}, -20.0f, 30.0f, -0.107866059f, 0.171917122f, 1e-5f, proj_vandg},
    {25, {}, 60.0f, -20.0f, 0.329437241f, -0.113893794f, 1e-5f, proj_vandg},
    {25, {}, 180.0f, 0.0f, 1.0f, 0.0f, 1e-5f, proj_vandg},
    {25, {}, -180.0f, 0.0f, -1.0f, 0.0f, 1e-5f, proj_vandg},
    {25, {}, 30.0f, 90.0f, 0.0f, 1.0f, 1e-5f, proj_vandg},
    {25, {}, 30.0f, -90.0f, 0.0f, -1.0f, 1e-5f, proj_vandg},
    {25, {}, 0.6f, 0.1f, 0.003333332f, 0.000555559f, 1e-6f, proj_vandg},
    {25, {}, 5.0f, 0.5f, 0.027777564f, 0.002777805f, 1e-6f, proj_vandg},
    {25, {}, 0.6f, 89.0f, 0.000862783f, 0.860910646f, 1e-6f, proj_vandg},
    {25, {}, -0.6f, -0.1f, -0.003333332f, -0.000555559f, 1e-6f, proj_vandg},
    {25, {}, 30.0f, 0.2f, 0.166666466f, 0.001111147f, 1e-6f, proj_vandg},
    {25, {}, 0.4f, 10.0f, 0.0f, 0.0557281f, 1e-6f, "hand: d = 0 within half a degree, Y = T"},
    {25, {}, 0.6f, 0.001f, 0.003333333f, 5.555556e-6f, 1e-7f, vdg_50_digits},
    {25, {}, 30.0f, 0.001f, 0.166666667f, 5.555556e-6f, 1e-7f, vdg_50_digits},
    {25, {}, 90.0f, 0.001f, 0.5f, 5.555563e-6f, 1e-7f, vdg_50_digits},
    {25, {}, 30.0f, 1e-20f, 0.166666667f, 0.0f, 1e-7f, vdg_50_digits},
    {25, {}, -30.0f, -1e-20f, -0.166666667f, 0.0f, 1e-7f, vdg_50_digits},
};

TEST_F(projlln_test, CylindricalTable) { check_rows(cylindrical_rows); }
TEST_F(projlln_test, ConicTable) { check_rows(conic_rows); }
TEST_F(projlln_test, AzimuthalTable) { check_rows(azimuthal_rows); }
TEST_F(projlln_test, PolyconicTable) { check_rows(polyconic_rows); }
TEST_F(projlln_test, PseudoconicTable) { check_rows(pseudoconic_rows); }
TEST_F(projlln_test, PseudocylindricalTable) { check_rows(pseudocylindrical_rows); }
TEST_F(projlln_test, VanDerGrintenTable) { check_rows(vandergrinten_rows); }

// The derived constants of the codes that have them, words 5 to 7 of llpparam, by hand:
//   code 3 (Snyder 1987, equations 15-3 and 15-2): n = ln(cos 30 / cos 60) / ln(tan 75 / tan 60)
//     = 0.5493061 / 0.7676532 = 0.7155668, F = cos 30 tan^n 60 / n = 1.7930256;
//     parallels 38/38, the tangent cone: n = sin 38 = 0.6156615;
//     parallels 89.999/89.9991 (PROJ 9.1 with the origin latitude on the equator, where
//     rho0 = F: printf '0 90\n90 0\n' | proj -f %.10f +proj=lcc +R=1 +lat_1=89.999
//     +lat_2=89.9991 gives the pole at (0, F) = (0, 1.9999999996) and (90 E, 0) at
//     (F sin(90 n), F (1 - cos(90 n))) = (1.9999999996, 1.9999999996), so n = 1);
//   code 4 (Snyder 1987, equations 15-8, 15-10, 14-15, 15-9, e^2 = 1 - B^2 = 0.006694322):
//     n = (ln m1 - ln m2) / (ln t1 - ln t2) = 0.7156711, F = m1 / (n t1^n) = 1.7900736;
//     parallels 89.999/89.9991, the same proj line with +a=1 +b=B: (0, 1.9933094020) and
//     (1.9933094020, 1.9933094015), so n = 1 and F = 1.9933094;
//   codes 11 and 12, angle of view 60: sin 30 = 0.5, cos 30 = 0.8660254;
//   code 19: sin 30 = 0.5, cos 30 = 0.8660254, 1 + sin^2 30 = 1.25;
//   code 20: cot 30 = 1.7320508, pi/6 + cot 30 = 0.5235988 + 1.7320508 = 2.2556496.
TEST_F(projlln_test, DerivedConstants) {
  const struct {
    int32_t code;
    params par;
    int word;
    float value, tol;
  } rows[] = {
      {3, {}, 5, 0.7155668f, 1e-6f},
      {3, {}, 6, 1.7930256f, 1e-5f},
      {3, {.phi1 = 38, .phi2 = 38}, 5, 0.6156615f, 1e-6f},
      {3, near_north_pole, 5, 1.0f, 1e-6f},
      {3, near_north_pole, 6, 2.0f, 1e-5f},
      {4, {}, 5, 0.7156711f, 1e-6f},
      {4, {}, 6, 1.7900736f, 1e-5f},
      {4, near_north_pole, 5, 1.0f, 1e-6f},
      {4, near_north_pole, 6, 1.9933094f, 1e-5f},
      {11, {.alpha = 60}, 5, 0.5f, 1e-6f},
      {11, {.alpha = 60}, 6, 0.8660254f, 1e-6f},
      {12, {.alpha = 60}, 5, 0.5f, 1e-6f},
      {12, {.alpha = 60}, 6, 0.8660254f, 1e-6f},
      {19, {}, 5, 0.5f, 1e-6f},
      {19, {}, 6, 0.8660254f, 1e-6f},
      {19, {}, 7, 1.25f, 1e-6f},
      {20, {}, 5, 1.7320508f, 1e-5f},
      {20, {}, 6, 2.2556496f, 1e-5f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("code " + std::to_string(r.code) + " word " + std::to_string(r.word));
    set_state(r.code, r.par);
    EXPECT_NEAR(llpparam.w(r.word), r.value, r.tol);
  }
}

// GRS80 as stored: e^2 = 1 - (6356752.5 / 6378137)^2 = 0.006694322; the quarter meridian
// 10001965.7293 m (Moritz, Geodetic Reference System 1980, Bulletin Geodesique 54, 1980)
// divided by a = 6378137 m is 1.5681641. 1e-7 on e^2: b^2/a^2 rounds to 6e-8 in single
// precision.
TEST_F(projlln_test, EllipsoidConstants) {
  EXPECT_NEAR(ellipsoid.e2, 0.006694322f, 1e-7f);
  float m;
  lat2disel(&m, &anglerad.pio2, 1);
  EXPECT_NEAR(m, 1.5681641f, 1e-6f);
}

// With the origin set (0, 45 N here), every code puts it on (0, 0) and subtracts its
// projection from every point.
TEST_F(projlln_test, OriginOffsetsEveryCode) {
  for (int32_t code = 1; code <= 25; ++code) {
    SCOPED_TRACE(code);
    set_defaults(code);
    const float x0 = llorig.x0;
    const float y0 = llorig.y0;
    float x, y;
    project(0.0f, 45.0f, x, y);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, 0.0f, 1e-6f);
    float xa, ya;
    project(10.0f, 50.0f, x, y);
    llorig.x0 = 0.0f;
    llorig.y0 = 0.0f;
    project(10.0f, 50.0f, xa, ya);
    EXPECT_EQ(x, xa - x0);
    EXPECT_EQ(y, ya - y0);
  }
}

// Snyder, Map Projections: A Working Manual (1987), Appendix A, numerical example of the
// ellipsoidal transverse Mercator (Clarke 1866, lambda0 = 75 W, k0 = 0.9996): (73 30 W,
// 40 30 N) gives x = 127106.5 m, y = 4484124.4 m. Here k0 = 1 and the unit is a (Snyder's a =
// 6378206.4 m against 6378206.5 m stored: 2e-8 relative). 5e-6 (30 m on the ground): the sum of the
// series in single precision.
TEST_F(projlln_test, EllipsoidalTransverseMercatorSnyderExample) {
  console_capture quiet;
  int32_t iel = 5;
  sellipsoid(iel, 1);
  projtype.iproj = 2;
  llpparam.w(1) = rad(-75.0f);
  llorig.clear();
  float x, y;
  project(-73.5f, 40.5f, x, y);
  EXPECT_NEAR(x, 127106.5f / 0.9996f / 6378206.4f, 5e-6f);
  EXPECT_NEAR(y, 4484124.4f / 0.9996f / 6378206.4f, 5e-6f);
}

TEST_F(projlln_test, MollweideTable) {
  const struct {
    int32_t i;
    float theta;
  } rows[] = {{0, 0.0f},   {1, 0.8f},   {10, 7.9f},  {30, 23.8f}, {44, 35.5f}, {45, 36.3f},
              {60, 49.7f}, {72, 61.6f}, {80, 71.0f}, {89, 85.9f}, {90, 90.0f}, {91, 90.0f}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.i);
    EXPECT_FLOAT_EQ(rmolle(r.i), r.theta);
  }
}

TEST_F(projlln_test, AzimuthalLimitsAndSingularPoints) {
  llpparam.clear();
  llorig.clear();
  llpparam.w(8) = rad(180.0f);
  float x, y;
  projtype.iproj = 5;
  project(0.0f, 90.0f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-7f);
  EXPECT_NEAR(y, 0.0f, 1e-7f);
  project(90.0f, 0.0f, x, y);
  EXPECT_NEAR(x, 0.7071068f, 1e-6f);
  EXPECT_NEAR(y, 0.0f, 1e-6f);
  project(30.0f, -90.0f, x, y);
  EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f);

  projtype.iproj = 7;
  llpparam.w(8) = rad(90.0f);
  for (float lat : {-10.0f, -45.0f, -89.0f}) {
    project(25.0f, lat, x, y);
    EXPECT_NEAR(std::hypot(x, y), 1.0f, 1e-6f) << lat;
  }

  projtype.iproj = 17;
  project(90.0f, 0.0f, x, y);
  EXPECT_EQ(x, 1e20f);
  EXPECT_NEAR(y, 0.0f, 1e13f);  // 1e20 times cos 90 degrees in single precision

  projtype.iproj = 1;
  project(120.0f, 0.0f, x, y);
  EXPECT_FLOAT_EQ(y, anglerad.pi);
  project(120.0f, -90.0f, x, y);
  EXPECT_FLOAT_EQ(y, anglerad.pi3o2);
  project(90.0f, 0.0f, x, y);
  EXPECT_EQ(x, 1e20f);
  project(-90.0f, 0.0f, x, y);
  EXPECT_EQ(x, -1e20f);
}

// With the identity in ab the oblique codes are their polar codes.
// Every finite point of the perspectives has a finite image, for every angle of view below
// 180 degrees: from 179.975 degrees sin(a/2) is 1 in single precision, and the centre and the
// points within 0.02 degree of it came out infinite or NaN. Swept: the centre (the pole for
// code 11; for code 12 the oblique centre at the pole and at (0, 45 N)) and
// points around it out to 0.05 degree, under angles up to the largest single below 180.
TEST_F(projlln_test, WidePerspectiveAnglesStayFinite) {
  const struct {
    float clat;  // the centre's frame: (0, clat)
    const char* what;
  } centres[] = {{90.0f, "centre at the pole"}, {45.0f, "centre at 45 N"}};
  const float largest_below_180 = std::nextafter(180.0f, 0.0f);
  for (float alpha : {179.975f, 179.99f, 179.9999f, largest_below_180}) {
    for (int32_t code : {11, 12}) {
      for (const auto& c : centres) {
        if (code == 11 && c.clat != 90.0f) continue;
        SCOPED_TRACE(testing::Message()
                     << "code " << code << ", angle " << alpha << ", " << c.what);
        set_oblique_rows(std::cos(rad(c.clat)), std::sin(rad(c.clat)));
        llpparam.clear();
        llpparam.w(8) = rad(alpha);
        projtype.iproj = code;
        run_constants(code);
        llorig.clear();
        for (float dlat : {0.0f, 1e-4f, 1e-3f, 0.005f, 0.014f, 0.02f, 0.05f}) {
          for (float lon : {0.0f, 33.0f, -150.0f, 180.0f}) {
            const float lat = c.clat == 90.0f ? 90.0f - dlat : c.clat + dlat;
            float x, y;
            project(lon, lat, x, y);
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(y))
                << "(" << lon << ", " << lat << ") -> (" << x << ", " << y << ")";
          }
        }
        // The centre lands on the centre: exactly for code 11, whose pole is the single-precision
        // 90 degrees; for code 12 to the rounding of the frame typed here in single precision
        // times the scale there, 2 / cos(a/2).
        float x, y;
        project(0.0f, c.clat, x, y);
        const float scale = 2.0f / std::cos(rad(alpha) / 2.0f);
        EXPECT_NEAR(x, 0.0f, 1e-7f * scale);
        EXPECT_NEAR(y, 0.0f, 1e-7f * scale);
      }
    }
  }
}

// The widest perspectives, where the scale near the centre is about 2 / cos(a/2): 2.3e4 at
// 179.99 degrees, 2.3e5 at 179.999, 2.2e6 at 179.9999. Whatever rounds before it is magnified
// as much; a single-precision chain put the pole 4.4e-8 rad off the centre (1e-3 units at
// 179.99, 0.1 at 179.9999) and drew the roundings of the oblique frame as a zigzag.
//
// "proj" rows: PROJ 9.1.1, echo "lon lat" | proj -f %.9f <arguments>, with +R = (1 + s) / c and
// +h = c / s for c the single-precision cos(a/2) of spers2 and s = sqrt(1 - c^2) (the single
// sin(a/2) is 1 from 179.975 degrees; the map takes 1 - s as c^2 / (1 + s)): the horizon then
// has radius 1. Every angle is fed at the exact value of its single-precision radians, in
// degrees, the latitudes measured from the single-precision pole anglerad.pio2, where the map
// puts its pole: lon = rad(lon) 180 / pi and lat = 90 - (anglerad.pio2 - rad(lat)) 180 / pi,
// the centre's too (so latitude 0 is +lat_0=-0.0000025). Tolerances: PROJ takes P - sin phi
// with P = 1 + h / R, which cancels in double to a relative 2e-16 / (h / R): 5e-8, 5e-6 and
// 5e-4 at the three angles; 1e-6, 2e-5 and 2e-3 on values up to 1. PROJ refuses the points
// beyond the horizon, which the map still draws: those are "hand" rows, k = c / (1 - z s) in
// double with z = cos(anglerad.pio2 - rad(lat)), x = k sin(lon) sin(colatitude), y = -k
// cos(lon) sin(colatitude).
constexpr const char* proj_nsper_17999_pole =
    "proj +proj=nsper +lat_0=90 +R=22931.1814404558 +h=8.7217486330e-05";
constexpr const char* proj_nsper_17999_45 =
    "proj +proj=nsper +lat_0=44.999998747760920 +R=22931.1814404558 +h=8.7217486330e-05";
constexpr const char* proj_nsper_179999_pole =
    "proj +proj=nsper +lat_0=90 +R=227848.1421672037 +h=8.7777762022e-06";
constexpr const char* proj_nsper_179999_60 =
    "proj +proj=nsper +lat_0=59.999999165173946 +lon_0=-30.000000834826057 "
    "+R=227848.1421672037 +h=8.7777762022e-06";
constexpr const char* proj_nsper_1799999_pole =
    "proj +proj=nsper +lat_0=90 +R=2197891.7534032459 +h=9.0996292101e-07";
constexpr const char* proj_nsper_1799999_pole_30 =
    "proj +proj=nsper +lat_0=90 +lon_0=30.000000834826057 +R=2197891.7534032459 "
    "+h=9.0996292101e-07";
constexpr const char* proj_nsper_1799999_equator =
    "proj +proj=nsper +lat_0=-0.000002504478161 +R=2197891.7534032459 +h=9.0996292101e-07";
constexpr const char* hand_nsper_17999 = "hand: k = c / (1 - z s) in double, beyond the horizon";
constexpr const char* hand_pole = "hand: the pole is the centre of the polar map";

struct wide_row {
  int32_t code;
  float alpha;       // angle of view, degrees
  float lonc, latc;  // the oblique centre of code 12, set by soblique, degrees
  float lon, lat;    // degrees
  float x, y;
  float tol;
  const char* source;
};

const std::vector<wide_row> wide_perspective_rows = {
    {11, 179.99f, 0, 0, 0.0f, 90.0f, 0.0f, 0.0f, 1e-7f, hand_pole},
    {11, 179.99f, 0, 0, -120.0f, 89.999f, -0.334500750f, 0.193124124f, 1e-6f,
     proj_nsper_17999_pole},
    {11, 179.99f, 0, 0, 45.0f, 89.997f, 0.623931158f, -0.623931131f, 1e-6f, proj_nsper_17999_pole},
    {11, 179.99f, 0, 0, 170.0f, 89.9999f, 0.007117309f, 0.040364236f, 1e-6f, proj_nsper_17999_pole},
    {11, 179.99f, 0, 0, 30.0f, 89.995f, 0.4999999445f, -0.8660252785f, 1e-6f, hand_nsper_17999},
    {11, 179.99f, 0, 0, 0.0f, 89.99f, 0.0f, -0.7994315653f, 1e-6f, hand_nsper_17999},
    {11, 179.99f, 0, 0, 10.0f, 60.0f, 5.652249263e-05f, -0.0003205549944f, 1e-9f, hand_nsper_17999},
    {11, 179.99f, 0, 0, 10.0f, -50.0f, 5.512385962e-06f, -3.126229522e-05f, 1e-10f,
     hand_nsper_17999},
    {12, 179.99f, 0, 45, 0.0f, 45.0f, 0.0f, 0.0f, 1e-6f, proj_nsper_17999_45},
    {12, 179.99f, 0, 45, 0.003f, 45.002f, 0.633550093f, 0.596701270f, 1e-6f, proj_nsper_17999_45},
    {12, 179.99f, 0, 45, -0.004f, 44.999f, -0.832090664f, -0.294345986f, 1e-6f,
     proj_nsper_17999_45},
    {11, 179.999f, 0, 0, 0.0f, 89.9999f, 0.0f, -0.391189766f, 2e-5f, proj_nsper_179999_pole},
    {11, 179.999f, 0, 0, 90.0f, 89.9999f, 0.391189766f, 0.000000017f, 2e-5f,
     proj_nsper_179999_pole},
    {11, 179.999f, 0, 0, 180.0f, 89.9999f, -0.000000034f, 0.391189766f, 2e-5f,
     proj_nsper_179999_pole},
    {11, 179.999f, 0, 0, -90.0f, 89.9999f, -0.391189766f, 0.000000017f, 2e-5f,
     proj_nsper_179999_pole},
    {11, 179.999f, 0, 0, 37.0f, 89.9997f, 0.529990010f, -0.703320530f, 2e-5f,
     proj_nsper_179999_pole},
    {12, 179.999f, -30, 60, -30.0f, 60.0f, 0.0f, 0.0f, 2e-5f, proj_nsper_179999_60},
    {12, 179.999f, -30, 60, -30.0f, 60.0002f, 0.0f, 0.681912504f, 2e-5f, proj_nsper_179999_60},
    {12, 179.999f, -30, 60, -29.9996f, 59.9999f, 0.666609841f, -0.338951068f, 2e-5f,
     proj_nsper_179999_60},
    {12, 179.999f, -30, 60, -30.0003f, 60.0f, -0.543356000f, 0.000001220f, 2e-5f,
     proj_nsper_179999_60},
    {11, 179.9999f, 0, 0, 0.0f, 90.0f, 0.0f, 0.0f, 1e-7f, hand_pole},
    {11, 179.9999f, 0, 0, 0.0f, 89.99999f, 0.0f, -0.490248493f, 2e-3f, proj_nsper_1799999_pole},
    {11, 179.9999f, 0, 0, 90.0f, 89.99999f, 0.490248493f, 0.000000021f, 2e-3f,
     proj_nsper_1799999_pole},
    {11, 179.9999f, 0, 0, 180.0f, 89.99999f, -0.000000043f, 0.490248493f, 2e-3f,
     proj_nsper_1799999_pole},
    {11, 179.9999f, 0, 0, -90.0f, 89.99999f, -0.490248493f, 0.000000021f, 2e-3f,
     proj_nsper_1799999_pole},
    {11, 179.9999f, 0, 0, 20.0f, 89.99997f, 0.313485916f, -0.861295503f, 2e-3f,
     proj_nsper_1799999_pole},
    {12, 179.9999f, 30, 90, 30.0f, 90.0f, 0.0f, 0.0f, 2e-3f, proj_nsper_1799999_pole_30},
    {12, 179.9999f, 30, 90, 30.0f, 89.99999f, 0.0f, -0.490248493f, 2e-3f,
     proj_nsper_1799999_pole_30},
    {12, 179.9999f, 30, 90, 120.0f, 89.99999f, 0.490248493f, 0.000000021f, 2e-3f,
     proj_nsper_1799999_pole_30},
    {12, 179.9999f, 30, 90, -150.0f, 89.99998f, -0.000000026f, 0.822099492f, 2e-3f,
     proj_nsper_1799999_pole_30},
    {12, 179.9999f, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 2e-3f, proj_nsper_1799999_equator},
    {12, 179.9999f, 0, 0, 0.00002f, 0.0f, 0.668462476f, 0.0f, 2e-3f, proj_nsper_1799999_equator},
    {12, 179.9999f, 0, 0, 0.0f, -0.00003f, 0.0f, -0.864356361f, 2e-3f, proj_nsper_1799999_equator},
    {12, 179.9999f, 0, 0, -0.00001f, 0.00001f, -0.357180949f, 0.357180949f, 2e-3f,
     proj_nsper_1799999_equator},
};

// The perspective of code code under the angle alpha, the oblique centre (lonc, latc) set as
// the centre set-up sets it, no origin offsets.
void set_wide_perspective(int32_t code, float alpha, float lonc, float latc) {
  console_capture quiet;
  soblique(lonc, latc, 1);
  llpparam.clear();
  llpparam.w(8) = rad(alpha);
  projtype.iproj = code;
  spers2();
  llorig.clear();
}

// The oblique centre that soblique keeps, put back as it was.
class kept_centre_guard {
 public:
  kept_centre_guard() {
    console_capture quiet;
    soblique(lon_, lat_, 3);
  }
  ~kept_centre_guard() {
    console_capture quiet;
    soblique(lon_, lat_, 1);
  }
  kept_centre_guard(const kept_centre_guard&) = delete;
  kept_centre_guard& operator=(const kept_centre_guard&) = delete;

 private:
  float lon_ = 0.0f;
  float lat_ = 0.0f;
};

TEST_F(projlln_test, WidePerspectiveTable) {
  record_guard keep(a2b);
  kept_centre_guard keep_centre;
  for (const wide_row& r : wide_perspective_rows) {
    SCOPED_TRACE(testing::Message()
                 << "code " << r.code << ", angle " << r.alpha << ", centre (" << r.lonc << ", "
                 << r.latc << "), point (" << r.lon << ", " << r.lat << "): " << r.source);
    set_wide_perspective(r.code, r.alpha, r.lonc, r.latc);
    float x, y;
    project(r.lon, r.lat, x, y);
    EXPECT_NEAR(x, r.x, r.tol);
    EXPECT_NEAR(y, r.y, r.tol);
  }
}

// Four points at one distance from the centre, on the centre's meridian and across it, land at
// one distance from the projected centre, which lands on (0, 0); the centre's meridian is
// drawn straight through it. Centres: the pole for code 11 and, for code 12, the pole with its
// meridian turned to 30 E and the equator at 0 E, where the four points are the same single
// values of latitude (or of longitude and latitude) with their signs changed, so that their
// distances from the centre are equal exactly; and (30 E, 45 N) for the meridian. The distance
// is about a fifth of the horizon's. Tolerance: 1e-6 units, the single-precision rounding of
// values up to 1 with room, where the single-precision chain was off by 1e-3 to 0.1.
TEST_F(projlln_test, WidePerspectivesAreSymmetricAboutTheCentre) {
  record_guard keep(a2b);
  kept_centre_guard keep_centre;
  const struct {
    float alpha;
    float d;  // distance of the four points from the centre, degrees
  } angles[] = {{179.99f, 0.001f}, {179.999f, 0.0001f}, {179.9999f, 0.00001f}};
  struct ring {
    int32_t code;
    float lonc, latc;
    float lon[4], lat[4];
  };
  for (const auto& a : angles) {
    const float d = a.d;
    const ring rings[] = {
        {11, 0, 90, {0, 90, 180, -90}, {90 - d, 90 - d, 90 - d, 90 - d}},
        {12, 30, 90, {30, 120, -150, -60}, {90 - d, 90 - d, 90 - d, 90 - d}},
        {12, 0, 0, {0, d, 0, -d}, {-d, 0, d, 0}},
    };
    for (const ring& g : rings) {
      SCOPED_TRACE(testing::Message() << "code " << g.code << ", angle " << a.alpha << ", centre ("
                                      << g.lonc << ", " << g.latc << ")");
      set_wide_perspective(g.code, a.alpha, g.lonc, g.latc);
      float xc, yc;
      project(g.lonc, g.latc, xc, yc);
      EXPECT_NEAR(xc, 0.0f, 1e-6f);
      EXPECT_NEAR(yc, 0.0f, 1e-6f);
      float r[4];
      for (int i = 0; i < 4; ++i) {
        float x, y;
        project(g.lon[i], g.lat[i], x, y);
        r[i] = std::hypot(x - xc, y - yc);
      }
      EXPECT_GT(r[0], 0.1f);
      for (int i = 1; i < 4; ++i) EXPECT_NEAR(r[i], r[0], 1e-6f) << "point " << i;
    }
    SCOPED_TRACE(testing::Message() << "the meridian of (30 E, 45 N), angle " << a.alpha);
    set_wide_perspective(12, a.alpha, 30.0f, 45.0f);
    for (int k = -4; k <= 4; ++k) {
      float x, y;
      project(30.0f, 45.0f + static_cast<float>(k) * d, x, y);
      EXPECT_NEAR(x, 0.0f, 1e-6f) << "latitude step " << k;
    }
  }
}

// A longitude given many turns on has a finite image under every code: the ellipsoidal
// transverse Mercator's series in the sixth power of the longitude difference overflowed single
// precision from 1e8 degrees; the other codes take the longitude through a sine or a cosine, or
// linearly, and stay finite up to the largest single.
TEST_F(projlln_test, FarLongitudesStayFiniteUnderEveryCode) {
  for (int32_t code = 1; code <= 25; ++code) {
    set_defaults(code);
    for (float lon : {1e8f, -3e9f, 1e20f, -3.4e38f}) {
      for (float lat : {0.0f, 50.0f, -89.0f, 90.0f}) {
        float x, y;
        project(lon, lat, x, y);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y))
            << "code " << code << ": (" << lon << ", " << lat << ") -> (" << x << ", " << y << ")";
      }
    }
  }
}

// ---- the central meridian and the origin in the grid's turn --------------------------------

// The grid's longitude bounds in degrees, as the grid set-up stores them.
void set_grid_longitudes(float w, float e) {
  gridll.lonmin = rad(w);
  gridll.lonmax = rad(e);
}

// Central meridian and origin set through their set-ups, as given (degrees).
void set_meridian_and_origin(float lam0, float lon0, float lat0) {
  console_capture quiet;
  slong1(lam0, 1);
  sllorig(lon0, lat0, 1);
}

// A grid whose turn holds the central meridian and the origin changes nothing, bit for bit, under
// every code; under the codes without a central meridian neither does one whose turn holds
// neither (grid 170 to 200 E, the turn 5 to 365 E, against the central meridian and origin 0).
TEST_F(projlln_test, ValuesKeptWhileNothingMoves) {
  record_guard keep(gridll);
  const float lon[] = {rad(-30.0f), rad(-1.0f), 0.0f, rad(12.5f), rad(35.0f)};
  const float lat[] = {rad(10.0f), rad(60.0f), rad(-45.0f), rad(0.0f), rad(80.0f)};
  for (int32_t code = 1; code <= 25; ++code) {
    const bool meridian = code <= 4 || code == 13 || code == 14 || code == 24 || code == 25;
    for (const float w : {-40.0f, 170.0f}) {
      if (meridian && w == 170.0f) continue;
      SCOPED_TRACE(::testing::Message() << "code " << code << ", grid from " << w);
      gridll.clear();
      set_defaults(code);
      float xa[5], ya[5], xb[5], yb[5];
      projlln(xa, ya, lon, lat, 5);
      set_grid_longitudes(w, w + 30.0f);
      projlln(xb, yb, lon, lat, 5);
      for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::memcmp(&xa[i], &xb[i], sizeof(float)), 0) << i;
        EXPECT_EQ(std::memcmp(&ya[i], &yb[i], sizeof(float)), 0) << i;
      }
    }
  }
}

// A Pacific map, grid 165 to 200 E (its turn 2.5 to 362.5 E): the central meridian and the origin
// given in either turn are the meridian and the place of that turn, and the points, which the
// callers bring into it (190 E for 170 W), land where the projection puts them. Expected: PROJ
// 9.1.1, the point less the origin, from
//   printf "-170 -18\n180 -18\n190 -25\n170 -10\n" | proj -f %.7f <args> +lon_0=-170
// tmerc +R=1:                      0 -0.3141593, -0.1666757 -0.3186863, 0 -0.4363323,
//                                  -0.3505059 -0.1854863
// lcc +R=1 +lat_1=-25 +lat_2=-10:  0 -0.3162200, -0.1644994 -0.3205501, 0 -0.4377159
// poly +R=1:                       0 -0.3141593, -0.1659102 -0.3186344, 0 -0.4363323
// moll +R=0.7071067811865476:      0 -0.2451805, -0.1077197 -0.2451805, 0 -0.3385041,
//                                  -0.2201327 -0.1368110
// vandg +R=0.3183098861837907:     0 -0.1010205, -0.0549900 -0.1010514, 0 -0.1416767
// 1e-5 for single precision on values below 1; 1e-3 for Mollweide (its table holds tenths of a
// degree).
TEST_F(projlln_test, CentralMeridianAndOriginInTheGridsTurn) {
  record_guard keep(gridll, given_degrees);
  struct case_ {
    int32_t code;
    float lam0;        // central meridian as given
    float lon0, lat0;  // origin as given
    float lon, lat;    // the point, in the grid's turn
    float x, y;        // expected, the point less the origin
    float tol;
  } const cases[] = {
      {1, -170.0f, -170.0f, -18.0f, 180.0f, -18.0f, -0.1666757f, -0.3186863f + 0.3141593f, 1e-5f},
      {1, 190.0f, -170.0f, -18.0f, 190.0f, -25.0f, 0.0f, -0.4363323f + 0.3141593f, 1e-5f},
      {3, -170.0f, -170.0f, -18.0f, 180.0f, -18.0f, -0.1644994f, -0.3205501f + 0.3162200f, 1e-5f},
      {3, -170.0f, 190.0f, -18.0f, 190.0f, -25.0f, 0.0f, -0.4377159f + 0.3162200f, 1e-5f},
      {13, -170.0f, -170.0f, -18.0f, 180.0f, -18.0f, -0.1659102f, -0.3186344f + 0.3141593f, 1e-5f},
      {24, -170.0f, -170.0f, -18.0f, 190.0f, -18.0f, 0.0f, 0.0f, 1e-3f},
      {24, -170.0f, -170.0f, -18.0f, 180.0f, -18.0f, -0.1077197f, 0.0f, 1e-3f},
      {24, 190.0f, -170.0f, -18.0f, 180.0f, -18.0f, -0.1077197f, 0.0f, 1e-3f},
      // The origin 20 degrees west of the central meridian, given in another turn than it.
      {24, -170.0f, 170.0f, -10.0f, 190.0f, -18.0f, 0.2201327f, -0.2451805f + 0.1368110f, 1e-3f},
      {24, 190.0f, -190.0f, -10.0f, 170.0f, -10.0f, 0.0f, 0.0f, 1e-3f},
      {25, -170.0f, -170.0f, -18.0f, 180.0f, -18.0f, -0.0549900f, -0.1010514f + 0.1010205f, 1e-5f},
  };
  for (const case_& c : cases) {
    SCOPED_TRACE(::testing::Message() << "code " << c.code << ", central meridian " << c.lam0
                                      << ", origin " << c.lon0 << ", point " << c.lon);
    gridll.clear();
    params p;
    p.phi1 = -25.0f;
    p.phi2 = -10.0f;
    set_state(c.code, p);
    set_meridian_and_origin(c.lam0, c.lon0, c.lat0);
    set_grid_longitudes(165.0f, 200.0f);
    float x, y;
    project(c.lon, c.lat, x, y);
    EXPECT_NEAR(x, c.x, c.tol);
    EXPECT_NEAR(y, c.y, c.tol);
  }
}

// The cuts of the spherical transverse Mercator follow the central meridian into the grid's turn:
// on the Pacific grid above, with the central meridian given as -170, its formula jumps south of
// the equator at 100 and 280 E (90 degrees either side of 190 E), and nowhere near 10 E.
TEST_F(projlln_test, CutsOfTheCentralMeridianInTheGridsTurn) {
  record_guard keep(gridll, given_degrees);
  gridll.clear();
  set_defaults(1);
  set_meridian_and_origin(-170.0f, -170.0f, -18.0f);
  set_grid_longitudes(165.0f, 200.0f);
  auto y_at = [](float lon) {
    float x = 0.0f, y = 0.0f;
    project(lon, -10.0f, x, y);
    return y;
  };
  // The far hemisphere is drawn pi units above: a jump of about pi across each cut.
  EXPECT_GT(std::fabs(y_at(100.1f) - y_at(99.9f)), 3.0f);
  EXPECT_GT(std::fabs(y_at(280.1f) - y_at(279.9f)), 3.0f);
  EXPECT_LT(std::fabs(y_at(10.1f) - y_at(9.9f)), 0.01f);
}

TEST_F(projlln_test, ObliqueWithIdentityIsPolar) {
  set_oblique_rows(0.0f, 1.0f);
  llorig.clear();
  llpparam.w(8) = rad(120.0f);
  const float lon[] = {0.3f, -2.0f, 1.2f, 3.0f};
  const float lat[] = {1.2f, 0.4f, -0.3f, 0.9f};
  for (auto [polar, oblique] : {std::pair{5, 6}, std::pair{7, 8}, std::pair{17, 18}}) {
    SCOPED_TRACE(polar);
    float xp[4], yp[4], xo[4], yo[4];
    projtype.iproj = polar;
    projlln(xp, yp, lon, lat, 4);
    projtype.iproj = oblique;
    projlln(xo, yo, lon, lat, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(xo[i], xp[i], 2e-6f * std::max(1.0f, std::fabs(xp[i])));
      EXPECT_NEAR(yo[i], yp[i], 2e-6f * std::max(1.0f, std::fabs(yp[i])));
    }
  }
}

// Near the oblique centre the turned latitude keeps its precision (asin of a z within 6e-8 of
// 1 would lose it to 3.5e-4): a point a hundredth of a degree north of the centre (0, 45 N)
// lies at tan(0.005 degrees) straight up on the stereographic map, the centre itself at 0.
TEST_F(projlln_test, ObliqueCentreKeepsItsPrecision) {
  llorig.clear();
  llpparam.w(8) = anglerad.pi;
  projtype.iproj = 8;
  float x, y;
  project(0.0f, 45.0f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-6f);
  EXPECT_NEAR(y, 0.0f, 1e-6f);
  project(0.0f, 45.01f, x, y);
  EXPECT_NEAR(x, 0.0f, 1e-6f);
  EXPECT_NEAR(y, 8.7266e-5f, 1e-6f);
}

// projlln(lon, lat, lon, lat, n) replaces the angles by the coordinates, for every code, and
// leaves the caller's angles alone when the outputs are other arrays.
TEST_F(projlln_test, InPlaceEqualsSeparateArrays) {
  const std::vector<float> lon0 = {0.1f, -0.5f, 1.0f, 2.5f, -3.0f};
  const std::vector<float> lat0 = {0.7f, 0.2f, -0.4f, 1.1f, 0.05f};
  for (int32_t code = 1; code <= 25; ++code) {
    SCOPED_TRACE(code);
    set_defaults(code);
    std::vector<float> x(5), y(5);
    std::vector<float> lon = lon0, lat = lat0;
    projlln(x.data(), y.data(), lon.data(), lat.data(), 5);
    EXPECT_EQ(lon, lon0);
    EXPECT_EQ(lat, lat0);
    projlln(lon.data(), lat.data(), lon.data(), lat.data(), 5);
    for (int i = 0; i < 5; ++i) {
      if (std::isnan(x[i])) {
        EXPECT_TRUE(std::isnan(lon[i]));
      } else {
        EXPECT_EQ(lon[i], x[i]);
        EXPECT_EQ(lat[i], y[i]);
      }
    }
    projlln(x.data(), y.data(), lon.data(), lat.data(), 0);  // n < 1: nothing
  }
}

// Mercator and Lambert's conic at a pole: the sentinel 1e20 with the pole's sign, never NaN or
// infinity (single-precision pi/2 lies above pi/2).
TEST_F(projlln_test, PoleSentinels) {
  for (int32_t code : {15, 16}) {
    SCOPED_TRACE(code);
    set_defaults(code);
    llorig.clear();
    float x, y;
    project(10.0f, 90.0f, x, y);
    EXPECT_EQ(y, 1e20f);
    project(10.0f, -90.0f, x, y);
    EXPECT_EQ(y, -1e20f);
  }
  for (int32_t code : {3, 4}) {
    SCOPED_TRACE(code);
    set_defaults(code);
    const float f = llpparam.w(6);
    llorig.clear();
    float x, y;
    project(10.0f, 90.0f, x, y);  // the apex of the cone
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(y, f, 1e-6f);
    project(0.0f, -90.0f, x, y);  // the whole south pole at infinity, below the apex
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, f - 1e20f);
    EXPECT_TRUE(std::isfinite(y));
  }
  // A southern cone: the roles of the poles exchange.
  llpparam.w(3) = rad(-30.0f);
  llpparam.w(4) = rad(-60.0f);
  slcc2();
  projtype.iproj = 3;
  float x, y;
  project(0.0f, 90.0f, x, y);
  EXPECT_TRUE(std::isfinite(y));
  EXPECT_GT(y, 1e19f);
  project(0.0f, -90.0f, x, y);
  EXPECT_NEAR(y, llpparam.w(6), 1e-6f);
}

// A latitude past a pole (a grid's tick or label beyond a map that ends there) is the pole,
// under every code, and every code has a finite value at the pole for any finite longitude:
// the single-precision latitude just above pi/2 (Van der Grinten's sqrt(1 - 4a^2/pi^2) was NaN
// from there), 90.0001, 95 and 180 degrees, and 1e30 radians, each against the pole
// (+-anglerad.pio2) itself, with the start-up parameters and the origin (0, 45 N).
TEST_F(projlln_test, LatitudePastAPoleIsThePole) {
  const float lons[] = {-180.0f, -30.0f, 0.0f, 0.4f, 45.0f, 180.0f, 400.0f};
  for (int32_t code = 1; code <= 25; ++code) {
    set_defaults(code);
    for (float side : {1.0f, -1.0f}) {
      const float pole = side * anglerad.pio2;
      const float past[] = {std::nextafter(pole, side * 2.0f), side * rad(90.0001f),
                            side * rad(95.0f), side * rad(180.0f), side * 1e30f};
      for (float lond : lons) {
        SCOPED_TRACE("code " + std::to_string(code) + " at (" + std::to_string(lond) + ", " +
                     std::to_string(side * 90.0f) + ")");
        const float lon = rad(lond);
        float xp, yp;
        projlln(&xp, &yp, &lon, &pole, 1);
        EXPECT_TRUE(std::isfinite(xp) && std::isfinite(yp)) << xp << " " << yp;
        for (float lat : past) {
          float x, y;
          projlln(&x, &y, &lon, &lat, 1);
          EXPECT_EQ(x, xp) << lat;
          EXPECT_EQ(y, yp) << lat;
        }
      }
    }
  }
}

// Parallels whose constants cannot serve are refused: the code's last usable parallels go back
// into words 3 and 4, or 30 and 60 degrees while the code never had usable ones, the constants
// come from them, and the warning says which. Cones: -30/30 (n = 0), a standard parallel at
// either pole (or within 1e-5 of it), for both cones alike; the modified polyconic: 38/38 (no
// meridian arc between them). Constants in force from another code (Albers' n and F,
// 0.5 and 0.8660254) must not survive.
TEST_F(projlln_test, RefusedParallelsFallBack) {
  const struct {
    int32_t code;
    void (*routine)();
    float bad1, bad2;
    const char* refusal;
  } cases[] = {
      {3, &slcc2, -30.0f, 30.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {4, &slcce2, -30.0f, 30.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {3, &slcc2, 90.0f, 90.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {3, &slcc2, -90.0f, -90.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {4, &slcce2, 90.0f, 90.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {4, &slcce2, -90.0f, -90.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {3, &slcc2, 89.9999f, 89.9999f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {4, &slcce2, 60.0f, 90.0f, " CONE CONSTANTS NOT DEFINED FOR THESE PARALLELS"},
      {14, &simwpoly2, 38.0f, 38.0f, " STANDARD PARALLELS MUST DIFFER"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    set_defaults(c.code);
    const float x_30_60 = [] {
      float x, y;
      project(10.0f, 50.0f, x, y);
      return x;
    }();
    usable_parallels.clear();
    llpparam.w(5) = 0.5f;
    llpparam.w(6) = 0.8660254f;
    llpparam.w(3) = rad(c.bad1);
    llpparam.w(4) = rad(c.bad2);
    {
      console_capture con("\n");
      c.routine();
      const std::vector<std::string> l = con.lines();
      EXPECT_EQ(std::count(l.begin(), l.end(), c.refusal), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), " ==> DEFAULT PARALLELS TAKEN"), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), " first latitude  =  30.000"), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), " second latitude =  60.000"), 1);
      EXPECT_EQ(con.unread_input(), "");
    }
    EXPECT_EQ(llpparam.w(3), rad(30.0f));
    EXPECT_EQ(llpparam.w(4), rad(60.0f));
    float x, y;
    project(10.0f, 50.0f, x, y);
    EXPECT_EQ(x, x_30_60);  // the constants of 30/60, the offsets unchanged

    // Usable parallels are remembered, and taken back at the next refusal.
    llpparam.w(3) = rad(40.0f);
    llpparam.w(4) = rad(50.0f);
    run_constants(c.code);
    const float w5 = llpparam.w(5);
    project(10.0f, 50.0f, x, y);
    const float x_40_50 = x;
    llpparam.w(3) = rad(c.bad1);
    llpparam.w(4) = rad(c.bad2);
    {
      console_capture con("\n");
      c.routine();
      const std::vector<std::string> l = con.lines();
      EXPECT_EQ(std::count(l.begin(), l.end(), " ==> LAST USABLE PARALLELS TAKEN"), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), " first latitude  =  40.000"), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), " second latitude =  50.000"), 1);
    }
    EXPECT_EQ(llpparam.w(3), rad(40.0f));
    EXPECT_EQ(llpparam.w(4), rad(50.0f));
    EXPECT_EQ(llpparam.w(5), w5);
    project(10.0f, 50.0f, x, y);
    EXPECT_EQ(x, x_40_50);
  }
}

// Parallels 90/60 leave no cone constant: the logarithm of the pole's cosine, negative since
// single-precision pi/2 lies above pi/2, is NaN with its sign bit set. The warning prints it as
// NaN, the way its other non-finite values print, without a sign. A standard parallel on a pole
// leaves F = m1 / (n t1^n) as 0/0 (m1 and t1 both vanish there; t1 has no finite value at the
// south pole): no number, though the rounding of cos phi1 would make it an infinity, which its
// finite limit (2 on the sphere, F = 1 + sin phi1 for n = 1) belies.
TEST_F(projlln_test, RefusedConstantNaNPrintsUnsigned) {
  const struct case_ {
    float phi1, phi2;
    bool n_nan;
  } cases[] = {{90.0f, 60.0f, true}, {90.0f, 90.0f, false}, {-90.0f, -90.0f, false}};
  for (const case_& c : cases) {
    for (auto [code, routine] : {std::pair{3, &slcc2}, std::pair{4, &slcce2}}) {
      SCOPED_TRACE(std::to_string(code) + " " + std::to_string(c.phi1) + "/" +
                   std::to_string(c.phi2));
      set_defaults(code);
      usable_parallels.clear();
      llpparam.w(3) = rad(c.phi1);
      llpparam.w(4) = rad(c.phi2);
      console_capture con("\n");
      routine();
      const std::vector<std::string> l = con.lines();
      if (c.n_nan) {
        EXPECT_EQ(std::count(l.begin(), l.end(), " cone constant n =            NaN"), 1);
      }
      EXPECT_EQ(std::count(l.begin(), l.end(), " constant F      =            NaN"), 1);
      EXPECT_EQ(con.output().find("-NaN"), std::string::npos);
      EXPECT_EQ(con.output().find("INF"), std::string::npos);
    }
  }
}

// Equal parallels on the cones are the tangent cone, not a refusal. n and F from PROJ with the
// origin latitude on the equator, where rho0 = F: the pole goes to (0, F), and (90 E, 0) to
// (F sin(90 n), F (1 - cos(90 n))), so n = atan2(x, F - y) / 90 degrees.
//   printf '0 90\n90 0\n' | proj +proj=lcc +lat_1=40 +lat_2=40 +lat_0=0 +R=1 -f %.10f
//     0.0000000000  1.9460753458
//     1.6476759928  0.9105208691          n = 0.6427876097, F = 1.9460753458
//   the same with +ellps=GRS80 +a=1 (the fixture's ellipsoid, lengths in units of a):
//     0.0000000000  1.9433845857
//     1.6453978175  0.9092619286          n = 0.6427876097, F = 1.9433845857
// Tolerances: a few single-precision ulps of the constants, through tan, pow and log.
TEST_F(projlln_test, TangentCone) {
  console_capture con("");
  llpparam.w(3) = rad(40.0f);
  llpparam.w(4) = rad(40.0f);
  slcc2();
  EXPECT_NEAR(llpparam.w(5), 0.6427876f, 1e-6f);
  EXPECT_NEAR(llpparam.w(6), 1.9460753f, 4e-6f);
  slcce2();
  EXPECT_NEAR(llpparam.w(5), 0.6427876f, 1e-6f);
  EXPECT_NEAR(llpparam.w(6), 1.9433846f, 4e-6f);
  EXPECT_EQ(con.output(), "");
}

// A NaN latitude gives NaN under every code (the Mercators included, whose poles have a
// sentinel), so that the callers' checks for non-finite values see it.
TEST_F(projlln_test, NanLatitudeStaysNan) {
  for (int32_t code = 1; code <= 25; ++code) {
    SCOPED_TRACE(code);
    set_defaults(code);
    const float lon = rad(10.0f);
    const float lat = std::nanf("");
    float x, y;
    projlln(&x, &y, &lon, &lat, 1);
    EXPECT_FALSE(std::isfinite(x) && std::isfinite(y)) << x << " " << y;
    if (code == 15 || code == 16) {
      EXPECT_TRUE(std::isnan(y));
    }
  }
}

// Albers and Bonne with phi1 = 0: the limits of their formulas; Bonne with phi1 = 90: Werner.
TEST_F(projlln_test, AlbersAndBonneLimits) {
  const float lon[] = {0.3f, -1.0f, 2.0f};
  const float lat[] = {0.5f, -0.2f, 1.2f};
  float x[3], y[3], xr[3], yr[3];
  llpparam.clear();
  llorig.clear();
  projtype.iproj = 19;
  salbesph2();
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 23;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], xr[i]);
    EXPECT_EQ(y[i], yr[i]);
  }
  projtype.iproj = 20;
  sbonnesph2();
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 22;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(x[i], xr[i]);
    EXPECT_EQ(y[i], yr[i]);
  }
  llpparam.w(3) = anglerad.pio2;
  projtype.iproj = 20;
  sbonnesph2();
  const float pole = anglerad.pio2;
  const float east = 1.0f;
  projlln(x, y, &east, &pole, 1);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(y[0], llpparam.w(5));
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 21;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(x[i], xr[i], 1e-6f);
    EXPECT_NEAR(y[i], yr[i], 1e-6f);
  }
}

// The modified polyconic measures its true-scale meridian from the southern parallel whichever
// order the parallels were given in; the point of the second longitude on the first parallel is
// (x1, y1) of the construction; the equator is where its neighbours lead, which is
// (lambda - lambda0, 0) on a sheet whose first parallel is the equator (PROJ, proj +proj=imw_p
// +lat_1=0 +lat_2=4 +lon_1=2 +a=1 +b=B, gives (-0.087266463, +-0.000000015) at (-5, +-1e-6)).
TEST_F(projlln_test, ModifiedPolyconic) {
  set_defaults(14);
  float xa, ya, xb, yb;
  project(10.0f, 50.0f, xa, ya);
  llpparam.w(3) = rad(60.0f);
  llpparam.w(4) = rad(30.0f);
  simwpoly2();
  project(10.0f, 50.0f, xb, yb);
  EXPECT_EQ(xa, xb);
  EXPECT_EQ(ya, yb);
  EXPECT_FLOAT_EQ(forimwpoly.lat00(1), rad(30.0f));
  llorig.clear();
  project(-5.0f, 0.0f, xa, ya);
  project(-5.0f, 1e-6f, xb, yb);
  EXPECT_NEAR(xa, xb, 1e-6f);
  EXPECT_NEAR(ya, yb, 1e-6f);
  // x1 = N cot phi1 sin(2 degrees sin phi1), y1 = N cot phi1 (1 - cos(2 degrees sin phi1)).
  const double p = 30.0 * 3.14159265358979 / 180.0;
  const double nn = 1.0 / std::sqrt(1.0 - 0.00669438 * std::sin(p) * std::sin(p));
  const double a = 2.0 * 3.14159265358979 / 180.0 * std::sin(p);
  project(2.0f, 30.0f, xa, ya);
  EXPECT_NEAR(xa, static_cast<float>(nn / std::tan(p) * std::sin(a)), 1e-5f);
  EXPECT_NEAR(ya, static_cast<float>(nn / std::tan(p) * (1.0 - std::cos(a))), 1e-5f);

  llpparam.w(3) = 0.0f;
  llpparam.w(4) = rad(4.0f);
  simwpoly2();
  for (float lat : {0.0f, 1e-6f, -1e-6f}) {
    SCOPED_TRACE(lat);
    project(-5.0f, lat, xa, ya);
    EXPECT_NEAR(xa, -0.087266463f, 1e-7f);
    EXPECT_NEAR(ya, 0.0f, 1e-7f);
  }
  project(-5.0f, 0.0f, xa, ya);
  EXPECT_FLOAT_EQ(xa, rad(-5.0f));
  EXPECT_EQ(ya, 0.0f);
}

// With e^2 = 0 the ellipsoidal formulas are the spherical ones.
TEST_F(projlln_test, SphereAsEllipsoid) {
  ellipsoid.clear();
  ellipsoid.a = 1.0f;
  ellipsoid.b = 1.0f;
  ellipsoid.m0 = 1.0f;
  llpparam.clear();
  llorig.clear();
  const float lon[] = {0.02f, -0.05f, 0.1f};
  const float lat[] = {0.7f, -0.3f, 1.2f};
  float x[3], y[3], xr[3], yr[3];
  projtype.iproj = 16;
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 15;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(y[i], yr[i], 2e-6f);
  projtype.iproj = 2;
  projlln(x, y, lon, lat, 3);
  projtype.iproj = 1;
  projlln(xr, yr, lon, lat, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(x[i], xr[i], 1e-6f);  // the series to A^6 near the central meridian
    EXPECT_NEAR(y[i], yr[i], 1e-6f);
  }
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// A benchmark, not a timed test (run with --gtest_also_run_disabled_tests): 60000 points, a
// full catalogue, projected in place, per code.
TEST_F(projlln_test, DISABLED_SpeedOfAFullCatalogue) {
  constexpr int32_t n = 60000;
  std::vector<float> lon(n), lat(n);
  for (int32_t code = 1; code <= 25; ++code) {
    set_defaults(code);
    for (int32_t i = 0; i < n; ++i) {
      lon[static_cast<std::size_t>(i)] = rad(-30.0f + 60.0f * static_cast<float>(i % 600) / 600.0f);
      lat[static_cast<std::size_t>(i)] = rad(20.0f + 50.0f * static_cast<float>(i / 600) / 100.0f);
    }
    const auto t0 = std::chrono::steady_clock::now();
    projlln(lon.data(), lat.data(), lon.data(), lat.data(), n);
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("code %2d: %7.3f ms\n", code,
                std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
}

}  // namespace
}  // namespace tavrin
