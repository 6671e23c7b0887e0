#include "core/graphics/hpgl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl_input.h"
#include "core/graphics/hpgl_label.h"
#include "core/graphics/hpgl_pe.h"
#include "core/graphics/hpgl_state.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/numeric.h"
#include "core/util/file_content.h"
#include "core/util/oem.h"

namespace rg4 {
namespace {

constexpr double MmPerUnit = 0.025;

// A parameter as an integer; damaged files may hold any real.
int ToInt(double v) {
  if (v > 1e6) return 1000000;
  if (v < -1e6) return -1000000;
  return static_cast<int>(v);
}

class Interpreter {
 public:
  explicit Interpreter(std::string_view bytes) : in_(bytes), s_(Hpgl()) {}

  void Run() {
    while (!end_) {
      int c1 = in_.NextToken();
      if (c1 == ';') c1 = in_.NextToken();
      const int c2 = in_.Next();
      if (c1 == HpglEnd || c2 == HpglEnd) return;
      Command(Upper(c1), Upper(c2));
    }
  }

 private:
  static char Upper(int c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : static_cast<char>(c);
  }

  void Command(char a, char b) {
    if (a == 'P' && b == 'U') {
      s_.penDown = false;
      Points();
    } else if (a == 'P' && b == 'D') {
      s_.penDown = true;
      Points();
    } else if (a == 'P' && b == 'A') {
      Points();
    } else if (a == 'S' && b == 'P') {
      const HpglParam p = Param();
      s_.pen = (p.empty && p.terminator == ';') ? 1 : ToInt(p.Value());
      Finish(p);
    } else if (a == 'C' && b == 'I') {
      const HpglParam p = Param();
      gw::SetColor(HpglPenColor(s_.pen));
      gw::circle(s_.x, s_.y, std::abs(p.Value() * MmPerUnit));
      Finish(p);
    } else if (a == 'S' && b == 'I') {
      double v[2] = {s_.charWidth, s_.charHeight};
      Finish(Params(v));
      s_.charWidth = v[0];
      s_.charHeight = v[1];
    } else if (a == 'D' && b == 'I') {
      double v[2] = {s_.run, s_.rise};
      Finish(Params(v));
      s_.run = v[0];
      s_.rise = v[1];
    } else if (a == 'C' && b == 'S') {
      const HpglParam p = Param();
      s_.characterSet = ToInt(p.Value());
      Finish(p);
    } else if (a == 'L' && b == 'B') {
      Label();
    } else if (a == 'A' && b == 'A') {
      double v[3] = {0, 0, 0};
      Finish(Params(v));
      if (!end_) ArcAbout(v[0] * MmPerUnit, v[1] * MmPerUnit, v[2]);
    } else if (a == 'P' && b == 'E') {
      Encoded();
    } else {
      in_.SkipCommand();  // RO, IN, IP, IW, DF, VS, LT, SC and anything unknown
      if (in_.AtEnd()) end_ = true;
    }
  }

  HpglParam Param(bool coordinate = false) {
    HpglParam p = in_.ReadParam(coordinate);
    if (p.terminator == HpglEnd) end_ = true;
    return p;
  }

  // Reads up to N parameters into v; those the command leaves out are 0. Returns the last one
  // read.
  template <std::size_t N>
  HpglParam Params(double (&v)[N]) {
    HpglParam p;
    for (std::size_t i = 0; i < N; ++i) {
      p = Param();
      v[i] = p.Value();
      if (p.EndsCommand()) {
        for (std::size_t k = i + 1; k < N; ++k) v[k] = 0;
        break;
      }
    }
    return p;
  }

  // Skips the surplus parameters of a command that has read all it needs.
  void Finish(const HpglParam& last) {
    if (last.EndsCommand()) return;
    in_.SkipCommand();
    if (in_.AtEnd()) end_ = true;
  }

  void MoveOrDraw(double x, double y) {
    if (s_.penDown) {
      gw::SetColor(HpglPenColor(s_.pen));
      gw::line(s_.x, s_.y, x, y);
    }
    s_.x = x;
    s_.y = y;
  }

  void Points() {
    for (;;) {
      const HpglParam px = Param(true);
      if (px.EndsCommand()) return;
      const HpglParam py = Param(true);
      MoveOrDraw(px.Value() * MmPerUnit, py.Value() * MmPerUnit);
      if (py.EndsCommand()) return;
    }
  }

  void Label() {
    std::string text;
    for (;;) {
      const int c = in_.Next();
      if (c == HpglEnd) {
        end_ = true;  // a label cut off by the end of the file is not drawn
        return;
      }
      if (c == 3) break;
      if (c == '\r' || c == '\n') continue;
      if (text.size() < HpglLabelMax) text += static_cast<char>(c);
    }
    const double angle =
        (s_.run == 0 && s_.rise == 0) ? 0.0 : std::atan2(s_.rise, s_.run) * 180.0 / M_PI;
    gw::SetColor(HpglPenColor(s_.pen));
    gw::SetTextStyle(2, angle, s_.charHeight * 10, s_.charWidth * 10);
    gw::OutTextXY(s_.x, s_.y, OemToDisplay(ApplyCharacterSet(text, s_.characterSet)));
  }

  // "AA": arc about the centre (cx, cy) from the current point through sweep degrees.
  void ArcAbout(double cx, double cy, double sweep) {
    const double dx = s_.x - cx, dy = s_.y - cy;
    const double r = std::hypot(dx, dy);
    const double start = std::atan2(dy, dx) * 180.0 / M_PI;
    const double turn = sweep * M_PI / 180.0;
    const double ex = cx + dx * std::cos(turn) - dy * std::sin(turn);
    const double ey = cy + dx * std::sin(turn) + dy * std::cos(turn);
    if (s_.penDown && r > 0 && sweep != 0) {
      gw::SetColor(HpglPenColor(s_.pen));
      if (std::abs(sweep) >= 360)
        gw::circle(cx, cy, r);
      else if (sweep > 0)
        gw::Arc(cx, cy, start, start + sweep, r);
      else
        gw::Arc(cx, cy, start + sweep, start, r);  // the window draws counter-clockwise only
    }
    s_.x = ex;
    s_.y = ey;
  }

  // "PE": the encoded polyline up to ";".
  void Encoded() {
    bool absolute = false, moveOnly = false, sevenBit = false;
    for (;;) {
      const int c = in_.Next();
      if (c == HpglEnd) {
        end_ = true;
        return;
      }
      if (c == ';') return;
      if (c == ':') {
        const int first = in_.Next();
        const auto v = ReadPeNumber(in_, first, sevenBit);
        if (!v) return EndEncoded();
        s_.pen = static_cast<int>(std::clamp(PeSigned(*v), 1.0, 15.0));
      } else if (c == '<') {
        moveOnly = true;
      } else if (c == '=') {
        absolute = true;
      } else if (c == '>') {
        const int first = in_.Next();
        if (!ReadPeNumber(in_, first, sevenBit)) return EndEncoded();
      } else if (c == '7') {
        sevenBit = true;
      } else if (c >= 63 && c <= 254) {
        const auto vx = ReadPeNumber(in_, c, sevenBit);
        if (!vx) return EndEncoded();
        const int first = in_.Next();
        const auto vy = ReadPeNumber(in_, first, sevenBit);
        if (!vy) return EndEncoded();
        double x = PeSigned(*vx) * MmPerUnit, y = PeSigned(*vy) * MmPerUnit;
        if (!absolute) {
          x += s_.x;
          y += s_.y;
        }
        if (!moveOnly) {
          gw::SetColor(HpglPenColor(s_.pen));
          gw::line(s_.x, s_.y, x, y);
        }
        s_.x = x;
        s_.y = y;
        absolute = moveOnly = false;
      }
    }
  }

  // A number cut off inside "PE": by ";" (the command ends) or by the end of the input.
  void EndEncoded() {
    if (in_.AtEnd()) end_ = true;
  }

  HpglInput in_;
  HpglState& s_;
  bool end_ = false;
};

}  // namespace

void PlotHpglText(std::string_view bytes) {
  Hpgl().x = -999;
  Hpgl().y = -999;
  Interpreter(bytes).Run();
}

void PlotHpgl(const std::string& path) {
  std::optional<std::string> content;
  {
    BusyScope busy;
    Hpgl().x = -999;
    Hpgl().y = -999;
    content = ReadWholeFile(path, HpglMaxFileBytes);
    if (content) PlotHpglText(*content);
  }
  if (!content) {
    CurrentPlatform().ShowNote(path + " nicht gefunden !");
    Shell().Cancelled = true;
    return;
  }
  Shell().Cancelled = false;
}

}  // namespace rg4
