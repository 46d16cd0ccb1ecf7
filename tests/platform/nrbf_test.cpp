/*
 * Tests the writer and reader of .NET's binary serialization format against a stream assembled by
 * hand. Stream holds the records as named strings, and Joined puts them in the standard order. A
 * Case changes some of them and reads the result with the schema kSave: other layouts of the same
 * graph must give kValues, and damaged ones must throw NrbfError. The writer's output must equal
 * the unchanged stream byte for byte.
 */
#include "platform/nrbf/nrbf.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Records = std::vector<NrbfRecord>;
using Texts = std::vector<std::string>;

const NrbfSchema kExam{"Save+Exam", {{"room", NrbfType::Int32}, {"start", NrbfType::DateTime}}};
const NrbfSchema kSave{"Save",
                       {{"exams", NrbfType::RecordList, &kExam}, {"names", NrbfType::StringList}}};

std::string Raw(std::initializer_list<int> bytes) { return {bytes.begin(), bytes.end()}; }
// Little-endian. Raw keeps the low byte of each number, so the shifts need no mask: -3 becomes FD
// FF FF FF.
std::string Int(int value) { return Raw({value, value >> 8, value >> 16, value >> 24}); }
std::string Text(const std::string& text) {
  // The length is stored seven bits to a byte, low bits first, with the top bit meaning that more
  // follow: 200 becomes C8 01. Two bytes reach 16383, enough for the longest text here, 16,000.
  const int size = static_cast<int>(text.size());
  if (size < 0x80) return Raw({size}) + text;
  return Raw({size | 0x80, size >> 7}) + text;
}
std::string Reference(int id) { return Raw({9}) + Int(id); }
std::string TextRecord(int id, const std::string& text) { return Raw({6}) + Int(id) + Text(text); }

const std::string kLibrary = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kExamList = "System.Collections.Generic.List`1[[Save+Exam, " + kLibrary + "]]";
const std::string kTextList =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// Both lists have these members; the array may be longer than the list, and _size says how many of
// its slots count.
const std::string kListMembers = Int(3) + Text("_items") + Text("_size") + Text("_version");

// A stream as a standard writer lays it out, record by record, for the tests to tamper with.
struct Stream {
  // The first number is the root's id. Ids run through the whole stream: 1 the root, 2 the
  // library, 3 and 4 the lists, 5 and 6 their arrays, 7 and 8 the exams, 9 to 11 the names.
  std::string header = Raw({0}) + Int(1) + Int(-1) + Int(1) + Int(0);
  std::string library = Raw({12}) + Int(2) + Text(kLibrary);
  std::string rootClass = Raw({5}) + Int(1) + Text("Save") + Int(2) + Text("exams") +
                          Text("names") + Raw({3, 3}) + Text(kExamList) + Text(kTextList) + Int(2);
  std::string rootValues = Reference(3) + Reference(4);
  std::string examList = Raw({4}) + Int(3) + Text(kExamList) + kListMembers + Raw({4, 0, 0}) +
                         Text("Save+Exam[]") + Int(2) + Raw({8, 8}) + Reference(5) + Int(2) +
                         Int(2);
  std::string nameListClass =
      Raw({4}) + Int(4) + Text(kTextList) + kListMembers + Raw({6, 0, 0, 8, 8});
  std::string nameListValues = Reference(6) + Int(3) + Int(3);
  std::string examArrayHead =
      Raw({7}) + Int(5) + Raw({0}) + Int(1) + Int(4) + Raw({4}) + Text("Save+Exam") + Int(2);
  // Two exams and a run of two nulls fill the four slots that the head declares.
  std::string examArrayItems = Reference(7) + Reference(8) + Raw({13, 2});
  // Four slots again: three texts and a single null. The equal texts are written twice, under ids
  // of their own.
  std::string nameArray = Raw({17}) + Int(6) + Int(4) + TextRecord(9, "é") + TextRecord(10, "") +
                          TextRecord(11, "é") + Raw({10});
  // The date is eight bytes, low byte first, with the kind in the top two bits: 5 ticks and 0x80
  // for local time.
  std::string firstExam = Raw({5}) + Int(7) + Text("Save+Exam") + Int(2) + Text("room") +
                          Text("start") + Raw({0, 0, 8, 13}) + Int(2) + Int(1) +
                          Raw({5, 0, 0, 0, 0, 0, 0, 0x80});
  // Borrows the class layout of object 7, so it must come after firstExam. Its date has 1 in the
  // second byte, making 256 ticks, and 0x40 for UTC.
  std::string secondExam = Raw({1}) + Int(8) + Int(7) + Int(-3) + Raw({0, 1, 0, 0, 0, 0, 0, 0x40});
  std::string end = Raw({11});

  std::string Joined() const {
    return header + library + rootClass + rootValues + examList + nameListClass + nameListValues +
           examArrayHead + examArrayItems + nameArray + firstExam + secondExam + end;
  }
};

const NrbfRecord kValues{{Records{{{1, NrbfDateTime{5, NrbfDateTime::Kind::Local}}},
                                  {{-3, NrbfDateTime{256, NrbfDateTime::Kind::Utc}}}},
                          Texts{"é", "", "é"}}};

struct Case {
  const char* name;
  void (*change)(Stream&);

  NrbfRecord Read() const {
    Stream stream;
    change(stream);
    return ReadNrbf(kSave, AsBytes(stream.Joined()));
  }
};

TEST(NrbfTest, WritesTheStandardLayout) {
  EXPECT_EQ(AsText(WriteNrbf(kSave, kValues, "Game")), Stream().Joined());
  // Numbers where the schema wants lists are the caller's mistake, hence another exception than
  // for a bad stream.
  EXPECT_THROW(WriteNrbf(kSave, {{1, 2}}, "Game"), std::invalid_argument);
}

TEST(NrbfTest, ReadsBackLongTextsAndLongRunsOfNulls) {
  // A .NET list that doubles from 4 has 1024 slots for 600 texts, and its 424 spare nulls are more
  // than a one-byte count can hold.
  const NrbfRecord large{{Records{}, Texts(600, std::string(200, 'x'))}};
  EXPECT_EQ(ReadNrbf(kSave, WriteNrbf(kSave, large, "Game")), large);
}

TEST(NrbfTest, ReadsEveryLayoutOfTheSameGraph) {
  const Case cases[] = {
      {"standard", [](Stream&) {}},
      {"bytes after the end", [](Stream& s) { s.end += "an older, longer file"; }},
      {"another library", [](Stream& s) { s.library = Raw({12}) + Int(2) + Text("Other"); }},
      {"another order", [](Stream& s) { std::swap(s.nameArray, s.firstExam); }},
      {"objects in place",
       [](Stream& s) {
         // The first exam moves into its array slot and vanishes from its old place, and two
         // single nulls stand for the run.
         s.examArrayItems = std::exchange(s.firstExam, "") + Reference(8) + Raw({10, 10});
       }},
      {"a shared text, a stale slot and a vast capacity", [](Stream& s) {
         // Slot 0 refers ahead to text 40, which is defined in slot 2. "stale" lies past the
         // list's size of 3 and is ignored. The four slots and the run of 2,000,000,000 nulls add
         // up to the declared length, which the reader must not allocate.
         s.nameArray = Raw({17}) + Int(6) + Int(2'000'000'004) + Reference(40) + TextRecord(9, "") +
                       TextRecord(40, "é") + TextRecord(41, "stale") + Raw({14}) +
                       Int(2'000'000'000);
       }}};
  for (const Case& test : cases) EXPECT_EQ(test.Read(), kValues) << test.name;
}

TEST(NrbfTest, RefusesDamagedAndHostileStreams) {
  const Case cases[] = {
      {"another root", [](Stream& s) { s.header = Raw({0}) + Int(7) + s.header.substr(5); }},
      {"a cycle",
       [](Stream& s) {
         // The root holds the exam list, whose array now holds the root. Three nulls keep the slot
         // count right, so the cycle is the fault.
         s.examArrayItems = Reference(1) + Raw({13, 3});
       }},
      {"a dangling reference", [](Stream& s) { s.secondExam.clear(); }},
      {"an id used twice", [](Stream& s) { s.secondExam += s.secondExam; }},
      {"lists mixed up", [](Stream& s) { s.rootValues = Reference(4) + Reference(3); }},
      {"a size beyond the array",
       [](Stream& s) { s.nameListValues = Reference(6) + Int(5) + Int(0); }},
      {"nulls beyond the array",
       [](Stream& s) {
         s.examArrayItems = Raw({13, 5});
       }},
      {"a date beyond the calendar", [](Stream& s) { s.secondExam.back() = 0x3f; }},
      {"a claimed text", [](Stream& s) { s.end = Raw({6}) + Int(50) + Int(-1) + Raw({7}); }},
      {"a claimed array", [](Stream& s) { s.end = Raw({17}) + Int(50) + Int(0x7fffffff); }},
      {"endless nesting",
       [](Stream& s) {
         // Each array is the sole element of the one before it, 199,950 deep, which would exhaust
         // the stack of a reader that recurses freely.
         for (int id = 50; id < 200'000; ++id) s.secondExam += Raw({17}) + Int(id) + Int(1);
       }},
      {"one text many times over", [](Stream& s) {
         // References repeat one text of 16,000 bytes 50,000 times, so a stream of under 300 KB
         // would unfold to 800 MB if each were copied.
         constexpr int kCount = 50'000;
         s.nameListValues = Reference(6) + Int(kCount) + Int(0);
         s.nameArray = Raw({17}) + Int(6) + Int(kCount) + TextRecord(9, std::string(16'000, 'x'));
         for (int i = 1; i < kCount; ++i) s.nameArray += Reference(9);
       }}};
  for (const Case& test : cases) EXPECT_THROW(test.Read(), NrbfError) << test.name;

  const std::string whole = Stream().Joined();
  // Cuts the stream at each length short of the whole, so even one that lacks just the end record
  // is refused.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(ReadNrbf(kSave, AsBytes(whole.substr(0, size))), NrbfError) << size;
  }
}

}  // namespace
}  // namespace platform
