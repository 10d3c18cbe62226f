#include "math/coordchge.h"

#include <cmath>
#include <string>

#include "gral/dialog.h"
#include "gral/editfmt.h"
#include "gral/errframe.h"
#include "gral/headtail.h"
#include "gral/sio.h"
#include "gral/units.h"
#include "math/anglelib.h"

namespace tavrin {

a2b_rec a2b;

namespace {

constexpr std::string_view smatab33_name = "smatab33   ";
constexpr std::string_view smatab33_version = " 1.0";
constexpr std::string_view smatab33_date = "30-08-2002";

const std::string hyphens(43, '-');

// Longitude of (x, y): the polar-angle rules, except that x = y = 0 (a pole) gives 0. False when
// no rule applies (a NaN), and the caller then leaves its element as it was.
bool longitude(float x, float y, float& lon) {
  if (x > 0.0f) {
    lon = std::atan(y / x);
  } else if (x < 0.0f && y >= 0.0f) {
    lon = std::atan(y / x) + anglerad.pi;
  } else if (x < 0.0f && y < 0.0f) {
    lon = std::atan(y / x) - anglerad.pi;
  } else if (x == 0.0f && y > 0.0f) {
    lon = anglerad.pio2;
  } else if (x == 0.0f && y < 0.0f) {
    lon = -anglerad.pio2;
  } else if (x == 0.0f && y == 0.0f) {
    lon = 0.0f;
  } else {
    return false;
  }
  return true;
}

void put_label_f84(std::string& line, const char* label, float v) {
  put_x(line);
  put_a(line, label);
  put_x(line);
  put_f(line, v, 8, 4);
}

void report_not_unitary(int32_t n, int32_t i, float vx, float vy, float vz, float r) {
  warninghead("cc2lln     ", " 3.3", "22-04-2009");
  wline(iocom.isou, " Expecting unitary V = (Vx,Vy,Vz)");
  std::string line = " Loop final   index = ";
  put_i(line, n, 6);
  wline(iocom.isou, line);
  line = " Loop current index = ";
  put_i(line, i, 6);
  wline(iocom.isou, line);
  line.clear();
  put_label_f84(line, "Vx =", vx);
  put_label_f84(line, "Vy =", vy);
  put_label_f84(line, "Vz =", vz);
  wline(iocom.isou, line);
  line.clear();
  put_label_f84(line, "||V|| =", r);
  wline(iocom.isou, line);
  wline(iocom.isou, " V is not unitary");
  wline(iocom.isou, " ==> Normalizing it to 1");
  warningtail00();
}

void show_smatab33_menu(const float* aba) {
  submenuhead(smatab33_name, smatab33_version, smatab33_date);
  wline(iocom.isou, " " + hyphens);
  wline(iocom.isou, " Ab MATRIX SET UP");
  wline(iocom.isou, " " + hyphens);
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      const int item = (i - 1) * 3 + j;
      std::string line = " Ab(";
      line += static_cast<char>('0' + i);
      line += ',';
      line += static_cast<char>('0' + j);
      line += ").....";
      line += static_cast<char>('0' + item);
      put_x(line);
      put_f(line, aba[(j - 1) * 3 + (i - 1)], 8, 3);
      wline(iocom.isou, line);
    }
  }
  wline(iocom.isou, " " + hyphens);
  wline(iocom.isou, " UPDATE & EXIT ........99");
  menutail();
}

void smatab33_dialogue(float* aba) {
  for (;;) {
    show_smatab33_menu(aba);
    int32_t ichoice = 99;
    int32_t ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    if (ichoice >= 1 && ichoice <= 9) {
      const int i = (ichoice - 1) / 3 + 1;
      const int j = (ichoice - 1) % 3 + 1;
      std::string question = "aba(";
      question += static_cast<char>('0' + i);
      question += ',';
      question += static_cast<char>('0' + j);
      question += ')';
      float& element = aba[(j - 1) * 3 + (i - 1)];
      inrealdef(element, question, element, ierr);
    } else {
      warninghead(smatab33_name, smatab33_version, smatab33_date);
      wline(iocom.isou, " UNKNOWN ANSWER !");
      wline(iocom.isou, " ==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
}

}  // namespace

void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const float lo = lon[i];
    const float la = lat[i];
    const float c = std::cos(la);
    x[i] = std::cos(lo) * c;
    y[i] = std::sin(lo) * c;
    z[i] = std::sin(la);
  }
}

void cc2lln(float* lon, float* lat, const float* vx, const float* vy, const float* vz, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    float x = vx[i];
    float y = vy[i];
    float z = vz[i];
    const float r2 = (x * x + y * y) + z * z;
    if (std::fabs(r2 - 1.0f) > 5e-5f) {
      const float r = std::sqrt(r2);
      if (std::fabs(r - 1.0f) > 1e-4f) report_not_unitary(n, i + 1, x, y, z, r);
      x = x / r;
      y = y / r;
      z = z / r;
    }
    float lo;
    if (longitude(x, y, lo)) lon[i] = lo;
    lat[i] = std::asin(z);
  }
}

void cca2ccb(float* xb, const float* xa) {
  float t[3];
  for (int i = 1; i <= 3; ++i) {
    float s = 0.0f;
    for (int j = 1; j <= 3; ++j) s = s + a2b.ab(i, j) * xa[j - 1];
    t[i - 1] = s;
  }
  for (int i = 0; i < 3; ++i) xb[i] = t[i];
}

void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lona[i], &lata[i], 1);
    cca2ccb(v, v);
    cc2lln(&lonb[i], &latb[i], &v[0], &v[1], &v[2], 1);
  }
}

void smatab33(float* aba, int32_t inter) {
  if (inter == 2 || inter == 3) {
    for (int e = 0; e < 9; ++e) aba[e] = a2b.ab.data()[e];
  } else if (inter == 4 || inter == 5) {
    for (int e = 0; e < 9; ++e) aba[e] = (e % 4 == 0) ? 1.0f : 0.0f;
    submenuhead(smatab33_name, smatab33_version, smatab33_date);
    wline(iocom.isou, " INITIALIZING Ab matrix: Ab = Identity");
  }
  if (inter % 2 == 0) smatab33_dialogue(aba);
  for (int e = 0; e < 9; ++e) a2b.ab.data()[e] = aba[e];
}

}  // namespace tavrin
