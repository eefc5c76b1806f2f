// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <string_view>

#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "support/TestScores.h"

namespace pentara {
namespace {

using testing::StoreOf;

// Checks the text format of scores in both directions, from single numbers up to whole files. A
// line is one event with six fields separated by "*": key, duration, sharp, offset, sharp offset
// and glyph, where key 0 is a rest. The writer tests go from a store to bytes; the reader tests
// check which events come back, why reading stopped and at which line. The file tests then cover
// what is refused before or while the content is read, and the last one covers the name a score is
// saved under.
const ScoreFields kEighthOnKey2 = {2, 1, 1, 24, 15, 1};
const ScoreFields kQuarterOnKey25 = {25, 2, 0, 0, -3, 7};
const ScoreFields kQuarterRest = {0, 2, 0, 7, 0, 2};
// The same three events as above, in order: 15 + 15 + 13 bytes with their line ends, which makes
// the 43 that the writer test expects.
constexpr std::string_view kThreeLines = "2*1*1*24*15*1\r\n25*2*0*0*-3*7\r\n0*2*0*7*0*2\r\n";

// The size is passed along so that the length does not depend on a terminating NUL.
std::string AsString(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

std::string Repeat(std::string_view line, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += line;
  return s;
}

TEST(ScoreFileWrite, WorkedExamplesMakeThe43ByteFile) {
  const QByteArray text = WriteScoreText(StoreOf({kEighthOnKey2, kQuarterOnKey25, kQuarterRest}));
  EXPECT_EQ(text.size(), 43);
  EXPECT_EQ(AsString(text), kThreeLines);
}

TEST(ScoreFileWrite, EmptyScoreIsEmptyFileAndExtremesArePlainDecimal) {
  EXPECT_TRUE(WriteScoreText(ScoreEventStore{}).isEmpty());

  // Only entries 1..EventCount are written, whatever lies beyond.
  ScoreEventStore store = StoreOf({{0, 0, 0, 0, 0, 0}, {36, 4, 0, -18, -3, 9}});
  store.RemoveLastEvent();
  // The writer does not apply the reader's value ranges: the limits of int16_t go out as they are,
  // although a key below 0 would be refused on reading.
  ASSERT_TRUE(store.AppendEvent(-32768, 32767, 0, -1, 10, 0));
  EXPECT_EQ(AsString(WriteScoreText(store)), "0*0*0*0*0*0\r\n-32768*32767*0*-1*10*0\r\n");
}

TEST(ScoreFileRead, WorkedExamplesReadBack) {
  const ScoreReadResult r = ReadScoreText(kThreeLines);
  EXPECT_EQ(r.stop, ScoreReadStop::EndOfFile);
  // Lines are counted from 1, so 0 says that no line stopped the reading.
  EXPECT_EQ(r.stopLine, 0);
  EXPECT_FALSE(r.EndedEarly());
  EXPECT_EQ(r.events, (std::vector<ScoreFields>{kEighthOnKey2, kQuarterOnKey25, kQuarterRest}));
}

// Leading spaces, a sign, digits and a fraction are read, and whatever follows is ignored; a field
// without digits gives 0. Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The
// range is checked after rounding: 32767.4 fits as 32767, 32767.5 would be 32768 and is refused,
// while -32768.5 rounds to -32768 and fits.
TEST(ScoreFileRead, NumberRule) {
  struct Case {
    std::string_view field;
    bool fits;
    int16_t value;
  };
  const Case cases[] = {
      {" 7", true, 7},
      {"   -7", true, -7},
      {"7a", true, 7},
      {"a7", true, 0},
      {"", true, 0},
      {"-", true, 0},
      {"- 7", true, 0},
      {"+5", true, 5},
      {"007", true, 7},
      {"2.5", true, 2},
      {"3.5", true, 4},
      {"-2.5", true, -2},
      {"-3.5", true, -4},
      {"2.51", true, 3},
      {"2.4999", true, 2},
      {"0.5", true, 0},
      {".7", true, 1},
      {"7.", true, 7},
      {"1e3", true, 1},
      {"1,5", true, 1},
      {"1 2", true, 1},
      {"32767", true, 32767},
      {"-32768", true, -32768},
      {"32767.4", true, 32767},
      {"-32768.5", true, -32768},
      {"32768", false, 0},
      {"-32769", false, 0},
      {"32767.5", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // A value that no case expects, so a parser that reports success without storing anything is
    // caught.
    int16_t v = 123;
    EXPECT_EQ(ParseScoreNumber(c.field, &v), c.fits) << '"' << c.field << '"';
    // The output is left unchecked after a refusal; callers should not rely on it.
    if (c.fits) {
      EXPECT_EQ(v, c.value) << '"' << c.field << '"';
    }
  }
}

// In the last example 1.49 rounds down to 1, "1x" stops at the letter, the space and the plus sign
// are accepted, and 0.6 rounds up to 1, which gives exactly the fields of kEighthOnKey2.
TEST(ScoreFileRead, SplittingAtTheFirstFiveStars) {
  // Text after a sixth "*" is ignored.
  EXPECT_EQ(ReadScoreText("0*2*0*7*0*2*99\r\n").events, std::vector<ScoreFields>{kQuarterRest});
  // Five "*" and nothing else: a rest of duration 0, offset 0, glyph 0.
  EXPECT_EQ(ReadScoreText("*****\r\n").events, (std::vector<ScoreFields>{{0, 0, 0, 0, 0, 0}}));
  // Fields read by the number rule.
  EXPECT_EQ(ReadScoreText(" 2*1.49*1x* 24*+15*0.6\r\n").events, std::vector<ScoreFields>{kEighthOnKey2});
}

// CR LF, a lone LF and a lone CR each end one line, so CR CR or LF CR leaves an empty line in
// between. An empty line always stops the reading, but it counts as ending early only if something
// other than empty lines follows; a line holding just a space is not empty.
TEST(ScoreFileRead, LineEnds) {
  struct Case {
    std::string_view text;
    size_t events;
    ScoreReadStop stop;
    int stopLine;
    bool endedEarly;
  };
  // In the last case the mark sits inside the text, so the field "25" behind it no longer starts
  // with a digit and reads as 0. The line then describes a rest with the values of a note, which
  // is out of range rather than too short.
  const Case cases[] = {
      {"", 0, ScoreReadStop::EndOfFile, 0, false},
      {"0*2*0*7*0*2", 1, ScoreReadStop::EndOfFile, 0, false},  // last line without CR LF
      {"0*2*0*7*0*2\r\n0*2*0*7*0*2", 2, ScoreReadStop::EndOfFile, 0, false},
      {"0*2*0*7*0*2\n0*2*0*7*0*2\n", 2, ScoreReadStop::EndOfFile, 0, false},  // lone LF
      {"0*2*0*7*0*2\r\n\r\n", 1, ScoreReadStop::TooFewFields, 2, false},      // trailing blank line
      {"\r\n", 0, ScoreReadStop::TooFewFields, 1, false},
      {"0*2*0*7*0*2\r\n\r\n0*2*0*7*0*2\r\n", 1, ScoreReadStop::TooFewFields, 2, true},
      {"0*2*0*7*0*2\r\n\r\n\r\n", 1, ScoreReadStop::TooFewFields, 2, false},  // only blank lines left
      {"0*2*0*7*0*2\r\n1*2*3", 1, ScoreReadStop::TooFewFields, 2, true},      // not empty
      {"0*2*0*7*0*2\r\n \r\n", 1, ScoreReadStop::TooFewFields, 2, true},
      {"0*2*0*7*0*2\r0*2*0*7*0*2\r\n", 2, ScoreReadStop::EndOfFile, 0, false},                 // lone CR ends a line
      {"25*2*0*0*-3*7\r0*2*0*7*0*2\r2*1*1*24*15*1\r", 3, ScoreReadStop::EndOfFile, 0, false},  // CR only
      {"0*2*0*7*0*2\r\r0*2*0*7*0*2\r", 1, ScoreReadStop::TooFewFields, 2, true},               // CR CR: an empty line
      {"0*2*0*7*0*2\n\r0*2*0*7*0*2", 1, ScoreReadStop::TooFewFields, 2, true},                 // LF CR: two line ends
      {"\xEF\xBB\xBF"
       "25*2*0*0*-3*7\r\n0*2*0*7*0*2\r\n",
       2, ScoreReadStop::EndOfFile, 0, false},  // UTF-8 BOM
      {"\xEF\xBB\xBF", 0, ScoreReadStop::EndOfFile, 0, false},
      {"0*2*0*7*0*2\r\n\xEF\xBB\xBF"
       "25*2*0*0*-3*7\r\n",
       1, ScoreReadStop::ValueOutOfRange, 2, true},  // only at the start
  };
  for (const Case& c : cases) {
    const ScoreReadResult r = ReadScoreText(c.text);
    // PrintToString escapes the control characters, so a failure shows which line ends the text
    // had.
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(r.events.size(), c.events);
    EXPECT_EQ(r.stop, c.stop);
    EXPECT_EQ(r.stopLine, c.stopLine);
    EXPECT_EQ(r.EndedEarly(), c.endedEarly);
  }
}

TEST(ScoreFileRead, EachFailureEndsAtItsLineAndKeepsNothingOfIt) {
  struct Case {
    std::string_view badLine;
    ScoreReadStop stop;
  };
  // Together with the accepted lines at the end of the test, these mark the bounds: key 0 to 36,
  // duration 0 to 4, sharp 0 or 1, glyph 0 to 9 for a note and 0 to 4 for a rest. NumberTooLarge
  // is for a number that does not fit int16_t, such as 32768; 37 fits but is not a key, so it is
  // ValueOutOfRange.
  const Case cases[] = {
      {"1*2*3*4", ScoreReadStop::TooFewFields},
      {"2*1*1*24*15*40000", ScoreReadStop::NumberTooLarge},
      {"32768*1*1*24*15*1", ScoreReadStop::NumberTooLarge},
      {"37*2*0*0*-3*7", ScoreReadStop::ValueOutOfRange},  // key
      {"-1*2*0*7*0*2", ScoreReadStop::ValueOutOfRange},
      {"2*5*1*24*15*1", ScoreReadStop::ValueOutOfRange},  // duration
      {"2*-1*1*24*15*1", ScoreReadStop::ValueOutOfRange},
      {"2*1*2*24*15*1", ScoreReadStop::ValueOutOfRange},  // sharp
      {"2*1*-1*24*15*1", ScoreReadStop::ValueOutOfRange},
      {"2*1*1*24*15*10", ScoreReadStop::ValueOutOfRange},  // note glyph
      {"2*1*1*24*15*-1", ScoreReadStop::ValueOutOfRange},
      {"0*2*0*7*0*5", ScoreReadStop::ValueOutOfRange},  // rest glyph
      {"0*2*1*7*0*2", ScoreReadStop::ValueOutOfRange},  // rest with a sharp
  };
  for (const Case& c : cases) {
    // The bad line stands between good ones: the two before it must be kept, and the one after it
    // must not be read, because reading does not resume.
    const std::string text = "25*2*0*0*-3*7\r\n0*2*0*7*0*2\r\n" + std::string(c.badLine) + "\r\n2*1*1*24*15*1\r\n";
    const ScoreReadResult r = ReadScoreText(text);
    SCOPED_TRACE(std::string(c.badLine));
    EXPECT_EQ(r.stop, c.stop);
    EXPECT_EQ(r.stopLine, 3);
    EXPECT_TRUE(r.EndedEarly());
    EXPECT_EQ(r.events, (std::vector<ScoreFields>{kQuarterOnKey25, kQuarterRest}));
  }
  // The widest values the editor writes are all accepted.
  EXPECT_EQ(ReadScoreText("36*4*1*-18*-3*9\r\n1*0*0*24*15*0\r\n0*4*0*2*0*4\r\n").events.size(), 3u);
}

TEST(ScoreFileRead, MoreThan5000LinesGiveTheFirst5000) {
  // The extra line is a rest while the others are notes, so the check on the last event shows that
  // it was not taken.
  const std::string text = Repeat("25*2*0*0*-3*7\r\n", ScoreEventStore::kCapacity) + "0*2*0*7*0*2\r\n";
  const ScoreReadResult r = ReadScoreText(text);
  EXPECT_EQ(r.events.size(), static_cast<size_t>(ScoreEventStore::kCapacity));
  EXPECT_EQ(r.events.back(), kQuarterOnKey25);
  EXPECT_EQ(r.stop, ScoreReadStop::TooManyEvents);
  EXPECT_EQ(r.stopLine, ScoreEventStore::kCapacity + 1);
  EXPECT_TRUE(r.EndedEarly());

  // Exactly 5000 lines, with or without a trailing blank line, are all read.
  const std::string full = Repeat("25*2*0*0*-3*7\r\n", ScoreEventStore::kCapacity);
  EXPECT_EQ(ReadScoreText(full).stop, ScoreReadStop::EndOfFile);
  // The blank line comes when the store's capacity is already used up; it must not be taken for
  // one event too many.
  EXPECT_FALSE(ReadScoreText(full + "\r\n").EndedEarly());
}

TEST(ScoreFileRead, WriteThenReadGivesTheSameEvents) {
  // Every key with every duration as the editor enters it, and every rest.
  std::vector<ScoreFields> events;
  // The fields come from the same tables and glyph function that note entry uses, so black keys
  // and their sharp offsets are included.
  for (int key = 1; key <= kKeyCount; ++key)
    for (int d = 0; d < kDurationCount; ++d)
      events.push_back({static_cast<int16_t>(key), static_cast<int16_t>(d), BlackKeyFlags[key], KeyOffset[key],
                        SharpOffset[key], static_cast<int16_t>(NoteGlyphIndex(key, d))});
  // For a rest the glyph number equals the duration.
  for (int d = 0; d < kDurationCount; ++d)
    events.push_back({0, static_cast<int16_t>(d), 0, RestOffset[d], 0, static_cast<int16_t>(d)});

  const QByteArray text = WriteScoreText(StoreOf(events));
  const ScoreReadResult r = ReadScoreText(std::string_view(text.constData(), text.size()));
  EXPECT_EQ(r.stop, ScoreReadStop::EndOfFile);
  EXPECT_EQ(r.events, events);
}

// The file itself: what is refused before or while reading, and what reads.
TEST(ScoreFileRead, FilesThatAreNotScoresAreRefusedWithoutReadingThemWhole) {
  // Removes the directory and the files in it when the test ends, so it has to outlive the cases.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The QFile goes out of scope on return, which flushes and closes it; the returned path
  // therefore names a complete file.
  const auto file = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  // The resized file reads as zero bytes. That is why the one exactly at the size limit passes the
  // size check and is then refused as not being text.
  const auto sparse = [&](const char* name, qint64 size) {  // holes: no disk space used
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(f.resize(size));
    return f.fileName();
  };
  const QString fifo = dir.filePath(QStringLiteral("fifo.tvm"));
  // Opening a FIFO for reading normally blocks until a writer appears, and there is none here, so
  // the reader has to recognise the file type without waiting.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QByteArray threeEvents("25*2*0*0*-3*7\r\n0*2*0*7*0*2\r\n2*1*1*24*15*1\r\n");
  // The lengths are given because the data contains NUL bytes, at which a plain C string would
  // end. The literals are split so that a digit after \0 is not read as part of the octal escape.
  const QByteArray utf16le = QByteArray("\xFF\xFE", 2) + QByteArray(
                                                             "0\0*\0"
                                                             "2\0",
                                                             6);
  const QByteArray utf16be = QByteArray("\xFE\xFF", 2) + QByteArray(
                                                             "\0"
                                                             "0\0*\0"
                                                             "2",
                                                             6);

  struct Case {
    QString path;
    int failure;    // 0: read
    size_t events;  // when read
  };
  // The helpers run while this table is being built, so the files exist before the loop starts.
  // The large file is one byte over the limit and the next one exactly at it, which fixes the
  // comparison as "greater than".
  const Case cases[] = {
      {fifo, kScoreNotRegularFile, 0},  // must not wait for a writer
      {dir.path(), kScoreNotRegularFile, 0},
      {QStringLiteral("/dev/zero"), kScoreNotRegularFile, 0},
      {QStringLiteral("/dev/null"), kScoreNotRegularFile, 0},
      {dir.filePath(QStringLiteral("missing.tvm")), kScoreCannotOpen, 0},
      {sparse("large.tvm", kMaxScoreFileBytes + 1), kScoreTooLarge, 0},
      {sparse("bound.tvm", kMaxScoreFileBytes), kScoreNotText, 0},  // read: the bound itself is allowed
      {file("utf16le.tvm", utf16le), kScoreNotText, 0},
      {file("utf16be.tvm", utf16be), kScoreNotText, 0},
      {file("utf16-no-bom.tvm", QByteArray("0\0*\0"
                                           "2\0\r\0\n\0",
                                           10)),
       kScoreNotText, 0},
      {file("nul.tvm", threeEvents + QByteArray(1, '\0')), kScoreNotText, 0},
      {file("bom.tvm", "\xEF\xBB\xBF" + threeEvents), 0, 3},
      {file("cr.tvm", QByteArray(threeEvents).replace("\r\n", "\r")), 0, 3},
      {file("empty.tvm", {}), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const Result<ScoreReadResult> read = ReadScoreFile(c.path);
    // Success is mapped to 0 so that one comparison covers both outcomes; on a mismatch the
    // reader's own reason is printed.
    EXPECT_EQ(read.ok() ? 0 : read.code(), c.failure) << read.reason().toStdString();
    if (c.failure != 0) {
      EXPECT_FALSE(read.reason().isEmpty());
    } else if (read.ok()) {
      // Reached only when the read succeeded, since the check above is not fatal and value() needs
      // a successful result.
      EXPECT_EQ(read.value().events.size(), c.events);
      EXPECT_FALSE(read.value().EndedEarly());
    }
  }
}

TEST(ScoreFileRead, BytesThatCannotBeAScore) {
  // Either UTF-16 byte order mark or a NUL byte rules a text out, but a lone first byte of such a
  // mark does not. The last text is given a length of 12 to take in the NUL behind its 11
  // characters.
  const std::pair<std::string_view, bool> cases[] = {
      {"", false},
      {"0*2*0*7*0*2\r\n", false},
      {"\xEF\xBB\xBF"
       "0*2*0*7*0*2\r\n",
       false},
      {"\xFF\xFE", true},
      {"\xFE\xFF", true},
      {"\xFF", false},
      {std::string_view("0*2*0*7*0*2\0", 12), true},
  };
  for (const auto& [bytes, refused] : cases)
    EXPECT_EQ(IsNotScoreText(bytes), refused) << ::testing::PrintToString(std::string(bytes));
}

// The comparison is case-sensitive and needs the dot, so "song.TVM" and "songtvm" both get the
// extension. Only the end of the file name counts: a directory called "a.tvm" does not spare the
// file in it.
TEST(ScoreFileName, ExtensionAddedUnlessTheFileNameEndsInTvm) {
  const std::pair<const char*, const char*> cases[] = {
      {"song", "song.tvm"},
      {"song.tvm", "song.tvm"},
      {"song.TVM", "song.TVM.tvm"},
      {"songtvm", "songtvm.tvm"},
      {"song.tvm.bak", "song.tvm.bak.tvm"},
      {"/x/tvm-scores/song", "/x/tvm-scores/song.tvm"},
      {"/x/a.tvm/song", "/x/a.tvm/song.tvm"},
      {"/home/j.smith/song.tvm", "/home/j.smith/song.tvm"},
  };
  for (const auto& [chosen, expected] : cases)
    EXPECT_EQ(ScoreFileNameForSave(QString::fromUtf8(chosen)), QString::fromUtf8(expected)) << chosen;
}

}  // namespace
}  // namespace pentara
