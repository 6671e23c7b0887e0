#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A fixed-format IGES file with Start, Global, Directory Entry, Parameter Data and Terminate
// sections: lines (110), circular arcs (100), filled quadrilaterals as 2D paths (106 form 11),
// notes (212), blocks as subfigure definitions (308) and their instances (408, with a 124 matrix
// when rotated). The writer builds the sections in memory; writing the file is the caller's step.
namespace rg4 {

struct IgesDate {
  int year = 2000;  // full year; the file gets its last two digits
  int month = 1;
  int day = 1;
};

class IgesWriter {
 public:
  // Start and Global sections; resets the entity state. fileName is written without folder.
  void StartAndGlobal(std::string_view fileName, double maxCoordinate, const IgesDate& date);
  // Colour and line font of the following entities, from the layer (0..31) and the
  // configured layer colours.
  void SetLayer(int layer);

  void Line(double x1, double y1, double x2, double y2);
  // Counter-clockwise from startAngle to endAngle (degrees).
  void Arc(double x, double y, double r, double startAngle, double endAngle);
  void Circle(double x, double y, double r);
  // Corners in call order; the path runs 1, 4, 3, 2, 1.
  void Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4);
  // text: already converted for the CAD file (CadText). rotation in degrees.
  void Note(double x, double y, std::string_view text, double height, double widthFactor,
            double rotation);
  void BeginBlock(std::string_view name);
  void EndBlock();
  // An instance of a block at (x, y), scaled by scaleX and scaleY, then turned by angle
  // (degrees). A block that was never defined adds the message "Blockname NAME not found !"
  // and writes nothing.
  void Insert(double x, double y, double angle, double scaleX, double scaleY,
              std::string_view name);

  // The whole file: S, G, D and P sections and the Terminate line; lines end in CR LF.
  std::string Finish() const;
  // The same file in parts, to be written one after the other; the Terminate line is built
  // into terminate.
  std::vector<std::string_view> Parts(std::string& terminate) const;

  // An 80-column line with its CR LF, appended to out: text, blanks, pointer field ending in
  // column 72, letter, 7-digit number.
  static void AppendLine(std::string& out, std::string_view text, std::string_view pointer,
                         char letter, int number);
  // Coordinates: FormatNumberDecimals(v, 3) with a point.
  static std::string Num(double v);
  // Rotations: FormatNumberDecimals(v, 6) with a point.
  static std::string Num6(double v);
  static std::string Hollerith(std::string_view t);
  static std::string Scale(double v);
  // IGES colour number of colour index 1..16 (0 outside).
  static int ColourOfIndex(int index);

  int colour() const { return colour_; }
  int lineFont() const { return lineFont_; }

 private:
  // One call inside a block definition, kept so the block can be drawn again at another scale.
  struct Primitive {
    enum class Kind { Line, Arc, Circle, Solid, Note, Insert } kind;
    Primitive(Kind k, std::array<double, 8> values, std::string t = {})
        : kind(k), v(values), text(std::move(t)) {}
    std::array<double, 8> v{};
    std::string text;  // of a note; the block name of an insert
    int colour = 0;
    int lineFont = 1;
  };
  struct Block {
    std::string name = "12345678";
    int de = 0;
    int depth = 0;  // nesting of subfigure instances inside the definition
    std::vector<Primitive> content;
  };
  // Starts the parameters of the next entity with their first piece; every further piece
  // (NextPiece) starts a new line. A string piece is cut at column 64, never at its commas.
  static void AppendOverlongLine(std::string& out, std::string_view text, std::string_view pointer,
                                 char letter, int number);
  void BeginParameters(std::string_view text);
  void NextPiece(bool hollerith = false);
  void Put(std::string_view text) { params_ += text; }
  void PutInt(long long n);
  void PutNum(double v);   // as Num
  void PutNum6(double v);  // as Num6
  void PutHollerith(std::string_view t);
  // Writes one entity: the parameters built since BeginParameters and its two directory lines.
  void Entity(int type, std::string_view matrix, std::string_view form, std::string_view label,
              bool memberOfBlock = true, const char* status = nullptr);
  void Directory(const std::array<std::string_view, 9>& fields);
  static bool Degenerate(double radius);
  // Writes the 308 of the open definition with its members; its directory entry number.
  int Definition(const std::string& name);
  void Record(Primitive p);
  // The definition of block drawn at scales sx and sy, written once per block and scales.
  int UnevenlyScaledDefinition(const Block& block, double sx, double sy);
  void EllipticArc(double x, double y, double r, double a1, double a2, double sx, double sy);

  struct Piece {
    std::size_t start = 0;
    bool hollerith = false;
  };
  std::string params_;         // of the entity being written
  std::vector<Piece> pieces_;  // where its lines start
  std::string startGlobal_;
  // The lines of a section in blocks of a fixed size: a large drawing fills new blocks instead of
  // copying all it has written into an ever larger buffer.
  class Section {
   public:
    // The block the next line goes into.
    std::string& Room();
    void AddParts(std::vector<std::string_view>& parts) const;

   private:
    std::vector<std::string> blocks_;
  };
  Section directory_;
  Section parameters_;
  int s_ = 0, g_ = 0, d_ = 0, p_ = 0;
  int dePointer_ = -1;
  int pPointer_ = 1;
  int colour_ = 0;
  int lineFont_ = 1;
  bool inSubfigure_ = false;
  int depth_ = 0;                                 // of the open definition
  int recordingBlock_ = -1;                       // index of the open block definition
  std::map<std::string, int> unevenDefinitions_;  // "name sx sy" -> DE of its 308
  std::map<int, int> unevenDepth_;                // DE of such a 308 -> its depth
  int unevenNesting_ = 0;
  std::vector<int> members_;
  std::array<Block, 256> blocks_{};
  int blockCount_ = 0;
};

}  // namespace rg4
