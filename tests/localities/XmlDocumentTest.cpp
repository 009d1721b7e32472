/*
 * Tests how locality records travel between memory and an XML file: loading, saving, character
 * encodings, entities and failures. A typical test takes a document from CreateEmpty or Load,
 * hands it with a list of records to WriteLocalityFile, then compares the raw bytes or reads the
 * records back. The document carries the declaration, encoding and root name from the load to the
 * write, while the records are passed separately. Files the tests write go into a temporary
 * directory owned by the fixture, so no test sees another's lokality.xml.
 */
#include "localities/XmlDocument.h"

#include "localities/LocalityFile.h"
#include "LocalityTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The Bratislava record exactly as the program writes it.
const QByteArray CompactBratislava =
    "<?xml version=\"1.0\"?>\n<SuborDat><Riadok><Mesto>SK - Bratislava</Mesto><Hod>1</Hod>"
    "<Min>0</Min><ZS1>48</ZS1><ZS2>9</ZS2><ZS3>0</ZS3><ZS4>N</ZS4><ZD1>17</ZD1><ZD2>7</ZD2>"
    "<ZD3>1</ZD3><ZD4>E</ZD4></Riadok></SuborDat>\n";

// gtest builds a new fixture object for each test, so m_dir starts as an empty directory each time
// and is removed with its contents afterwards.
class XmlDocumentTest : public testing::Test {
protected:
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // Writes through a new document and reads the file with a separate load, so the result comes
    // from the bytes on disk and not from a tree still in memory.
    QVector<TLocality> RoundTrip(const QVector<TLocality> &records)
    {
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, records, Path("lokality.xml"));
        return ReadRecords(Path("lokality.xml"));
    }

    QTemporaryDir m_dir;
};

TEST_F(XmlDocumentTest, CreatedDocumentIsAnEmptyUtf8Root)
{
    TXmlDocument document = TXmlDocument::CreateEmpty();
    document.Save(Path("lokality.xml"), {});
    EXPECT_EQ(ReadBytes(Path("lokality.xml")), QByteArray("<?xml version=\"1.0\"?>\n<SuborDat/>\n"));
    EXPECT_TRUE(ReadRecords(Path("lokality.xml")).isEmpty());
}

TEST_F(XmlDocumentTest, CreatedDocumentWritesLettersAsUtf8)
{
    TXmlDocument document = TXmlDocument::CreateEmpty();
    // Default number 5 is Žilina, whose first letter is C5 BD in UTF-8. The declaration names no
    // encoding, which in XML means UTF-8, so the raw letters are valid.
    WriteLocalityFile(document, {DefaultLocalities().at(5)}, Path("lokality.xml"));
    EXPECT_TRUE(ReadBytes(Path("lokality.xml"))
                    .startsWith("<?xml version=\"1.0\"?>\n"
                                "<SuborDat><Riadok><Mesto>SK - \xc5\xbdilina</Mesto>"));
}

TEST_F(XmlDocumentTest, TextsSurviveWritingAndReading)
{
    QVector<TLocality> records;
    // Each name holds something that could be lost on the way. A parser turns a raw CR LF into a
    // single LF, so that name survives only if the CR is written as a character reference. The
    // ampersand of the last name must itself be escaped, or the name would come back as a bare
    // ampersand.
    for (const char *name : {"A & B", "<Mesto>", "x > y", "]]>", "\"quoted\" 'single'", " padded ",
                             "line\r\nbreak\ttab", "Győr 中文 😀", "&amp;"}) {
        TLocality record = Bratislava();
        record[lfMesto] = QString::fromUtf8(name);
        records.append(record);
    }
    // Numbers are kept as text: +5 and 05 must not come back as 5, and a cleared field must come
    // back empty.
    records[0][lfHod] = QStringLiteral("+5");
    records[0][lfZS2] = QStringLiteral("05");
    records[1][lfZD4].clear();

    EXPECT_EQ(RoundTrip(records), records);
    const QByteArray bytes = ReadBytes(Path("lokality.xml"));
    EXPECT_TRUE(bytes.contains("<Mesto>A &amp; B</Mesto>"));
    EXPECT_TRUE(bytes.contains("<Mesto>&lt;Mesto&gt;</Mesto>"));
    EXPECT_TRUE(bytes.contains("<Hod>+5</Hod>"));
    EXPECT_TRUE(bytes.contains("<ZS2>05</ZS2>"));
}

TEST_F(XmlDocumentTest, ControlCharactersAreDroppedSoTheFileStaysReadable)
{
    TLocality record = Bratislava();
    // XML 1.0 allows none of U+0001, U+001F and U+FFFF, not even as character references, so a
    // parser would refuse a file that held them. With all three dropped the name is SK -
    // Bratislava again.
    record[lfMesto] = QStringLiteral("SK - Brati\x01sla\x1fva\uffff");
    EXPECT_EQ(RoundTrip({record}), QVector<TLocality>{Bratislava()});
}

TEST_F(XmlDocumentTest, EmptyDatabaseIsARootWithoutChildren)
{
    EXPECT_TRUE(RoundTrip({}).isEmpty());
    EXPECT_EQ(ReadBytes(Path("lokality.xml")), QByteArray("<?xml version=\"1.0\"?>\n<SuborDat/>\n"));
}

// Files that differ from the compact one only in what the reader ignores.
class SameAsCompactTest : public XmlDocumentTest, public testing::WithParamInterface<const char *> {};

TEST_P(SameAsCompactTest, ReadsAndRewritesAsTheCompactFile)
{
    QVector<TLocality> records;
    TXmlDocument document = TXmlDocument::Load(FixturePath(GetParam()), records);
    EXPECT_EQ(records, QVector<TLocality>{Bratislava()});

    // Comparing bytes proves more than comparing records: spacing or extra elements still held by
    // the loaded document would show up here.
    WriteLocalityFile(document, records, Path("lokality.xml"));
    EXPECT_EQ(ReadBytes(Path("lokality.xml")), CompactBratislava);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SameAsCompactTest,
                         testing::Values("hand_laid.xml", "other_order.xml", "extra_element.xml"));

TEST_F(XmlDocumentTest, MissingElementAndBlankContentReadEmpty)
{
    EXPECT_EQ(ReadRecords(FixturePath("missing_zd4.xml")).at(0)[lfZD4], QString());
    const QVector<TLocality> blank = ReadRecords(FixturePath("blank_name.xml"));
    ASSERT_EQ(blank.size(), 1);
    EXPECT_TRUE(blank[0][lfMesto].isEmpty());
}

TEST_F(XmlDocumentTest, ByteOrderMarkIsAccepted)
{
    QVector<TLocality> records;
    TXmlDocument document = TXmlDocument::Load(FixturePath("byte_order_mark.xml"), records);
    EXPECT_EQ(records, QVector<TLocality>{DefaultLocalities().at(5)});

    WriteLocalityFile(document, {DefaultLocalities().at(5)}, Path("lokality.xml"));
    EXPECT_TRUE(ReadBytes(Path("lokality.xml"))
                    .startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SuborDat><Riadok>"
                                "<Mesto>SK - \xc5\xbdilina</Mesto>"));
}

// The declaration a file was read with is the one it is written with.
struct DeclarationCase {
    const char *read;
    const char *written;
};

std::ostream &operator<<(std::ostream &out, const DeclarationCase &c)
{
    return out << c.read;
}

class DeclarationTest : public XmlDocumentTest, public testing::WithParamInterface<DeclarationCase> {};

TEST_P(DeclarationTest, IsKeptWithTheRootNameAndEncoding)
{
    // The source is plain ASCII, so the same bytes are valid in each encoding the cases declare.
    // With an empty declaration the file starts at the root element.
    QByteArray source = GetParam().read;
    source += "<Lokality><Riadok><Mesto>SK - Sala</Mesto></Riadok></Lokality>";
    WriteBytes(Path("lokality.xml"), source);

    QVector<TLocality> records;
    TXmlDocument document = TXmlDocument::Load(Path("lokality.xml"), records);
    TLocality added = Bratislava();
    // 中 is in neither Windows-1250 nor ISO-8859-2, yet the load below has to return it, so in
    // those files it must go out as a character reference. The record from the source has only a
    // name, and its other fields must stay empty.
    added[lfMesto] = QStringLiteral("SK - Šaľa, HU - Győr, 中");
    records.append(added);
    WriteLocalityFile(document, records, Path("lokality.xml"));

    const QByteArray written = ReadBytes(Path("lokality.xml"));
    EXPECT_TRUE(written.startsWith(QByteArray(GetParam().written) + "\n<Lokality><Riadok>"))
        << written.constData();
    EXPECT_EQ(ReadRecords(Path("lokality.xml")), records);
}

const DeclarationCase DeclarationCases[] = {
    {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?>"},
    {"<?xml version=\"1.0\" standalone=\"yes\"?>", "<?xml version=\"1.0\" standalone=\"yes\"?>"},
    {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
    {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
     "<?xml version=\"1.0\" encoding=\"windows-1250\"?>"},
    {"<?xml version=\"1.0\" encoding=\"CP1250\"?>", "<?xml version=\"1.0\" encoding=\"CP1250\"?>"},
    {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>"},
    {"", "<?xml version=\"1.0\"?>"}, // none read: a plain UTF-8 one
};
INSTANTIATE_TEST_SUITE_P(Declarations, DeclarationTest, testing::ValuesIn(DeclarationCases));

TEST_F(XmlDocumentTest, Windows1250FileStaysWindows1250)
{
    QVector<TLocality> records;
    TXmlDocument document = TXmlDocument::Load(FixturePath("windows_1250.xml"), records);
    QStringList names;
    for (const TLocality &record : records)
        names.append(record[lfMesto]);
    EXPECT_EQ(names, QStringList({"SK - Žilina", "HU - Győr", "SK - Nové Zámky", "SK - Šaľa"}));

    // ű is in Windows-1250, 中 is not and goes out as a character reference.
    TLocality added = Bratislava();
    added[lfMesto] = QStringLiteral("HU - Tiszaújváros ű 中");
    records.append(added);
    WriteLocalityFile(document, records, Path("lokality.xml"));

    // Windows-1250 bytes: Ž 8E, ő F5, é E9, á E1, Š 8A, ľ BE, ú FA, ű FB.
    // "Šaľa" is split so that no hex escape takes the letter after it.
    const QByteArray bytes = ReadBytes(Path("lokality.xml"));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Lokality><Riadok>"));
    for (const char *expected : {"SK - \x8eilina", "HU - Gy\xf5r", "SK - Nov\xe9 Z\xe1mky",
                                 "SK - \x8a" "a\xbe" "a",
                                 "HU - Tisza\xfajv\xe1ros \xfb &#20013;</Mesto>"})
        EXPECT_TRUE(bytes.contains(expected)) << expected;
    // In Windows-1250 the byte C5 would be Ĺ, a letter that none of these names has, so finding it
    // can only mean UTF-8 output.
    EXPECT_FALSE(bytes.contains("\xc5")) << "no UTF-8 lead byte of Ž, Š, ő or ű";

    EXPECT_EQ(ReadRecords(Path("lokality.xml")), records);
}

// Entities that point at a local file are never resolved.
struct EntityCase {
    const char *name;
    const char *secret;      // what the local file holds
    const char *declaration; // %1 stands for the file's URL
    LoadOutcome outcome;
};

std::ostream &operator<<(std::ostream &out, const EntityCase &c)
{
    return out << c.name;
}

class ExternalEntityTest : public XmlDocumentTest, public testing::WithParamInterface<EntityCase> {};

TEST_P(ExternalEntityTest, LocalFileNeverReachesTheRecords)
{
    const EntityCase &c = GetParam();
    // Were this file read, the name would become ATOPSECRET in both cases: with the file as the
    // text of x, or through the declaration of x that it holds.
    WriteBytes(Path("secret.txt"), c.secret);
    const QString url = QUrl::fromLocalFile(Path("secret.txt")).toString();
    // The inner arg puts the URL into the declaration, the outer one puts the declaration into the
    // DOCTYPE. The percent signs of the parameter entity are followed by a space or a letter, so
    // arg leaves them alone.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE SuborDat [%1]>\n<SuborDat><Riadok><Mesto>A&x;</Mesto>"
        "<Hod>1</Hod><Min>0</Min><ZS1>48</ZS1><ZS2>9</ZS2><ZS3>0</ZS3><ZS4>N</ZS4><ZD1>17</ZD1>"
        "<ZD2>7</ZD2><ZD3>1</ZD3><ZD4>E</ZD4></Riadok></SuborDat>\n")
                            .arg(QString::fromLatin1(c.declaration).arg(url));
    WriteBytes(Path("lokality.xml"), xml.toUtf8());

    const LoadResult result = LoadLocalityFile(Path("lokality.xml"));
    EXPECT_EQ(result.outcome, c.outcome);
    for (const TLocality &record : result.records) {
        EXPECT_EQ(record[lfMesto], QStringLiteral("A"));
        for (const QString &field : record)
            EXPECT_FALSE(field.contains(QStringLiteral("TOPSECRET")));
    }
}

const EntityCase EntityCases[] = {
    // The reference reads as nothing, the rest of the record stays valid.
    {"GeneralEntity", "TOPSECRET", "<!ENTITY x SYSTEM \"%1\">", LoadOutcome::Loaded},
    // Unread, the parameter entity leaves x undeclared: not a readable file.
    {"ParameterEntity", "<!ENTITY x \"TOPSECRET\">", "<!ENTITY % p SYSTEM \"%1\"> %p;", LoadOutcome::Damaged},
};
INSTANTIATE_TEST_SUITE_P(Entities, ExternalEntityTest, testing::ValuesIn(EntityCases));

TEST_F(XmlDocumentTest, InternalEntityGivesItsText)
{
    WriteBytes(Path("lokality.xml"),
               "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY sk \"SK - \">]>"
               "<r><Riadok><Mesto>&sk;Bratislava</Mesto></Riadok></r>");
    EXPECT_EQ(ReadRecords(Path("lokality.xml")).at(0)[lfMesto], QStringLiteral("SK - Bratislava"));
}

// An entity of some text repeated, referenced a number of times in the name
// of each of a number of records after the letter N: within the bounds (4096
// bytes of entity text in a field, 2^20 in the file, where each reference
// also counts with its three bytes) it reads, beyond them the file is
// refused, as it is when the entity holds markup or refers to another one.
struct EntityBoundCase {
    const char *body;
    int repeat;
    int referencesPerName;
    int records;
    const char *text; // what one body reads as; nothing: the file is refused
};

std::ostream &operator<<(std::ostream &out, const EntityBoundCase &c)
{
    return out << '"' << c.body << "\" x " << c.repeat << ", " << c.referencesPerName << " in each of "
               << c.records << " names";
}

class EntityBoundTest : public XmlDocumentTest, public testing::WithParamInterface<EntityBoundCase> {};

TEST_P(EntityBoundTest, TextIsBoundedPerFieldAndPerFile)
{
    const EntityBoundCase &c = GetParam();
    // The entity e is declared, with no text, so that the body referring to it is refused for the
    // nesting and not for an unknown name.
    QByteArray file = "<?xml version=\"1.0\"?><!DOCTYPE SuborDat [<!ENTITY e \"\"><!ENTITY x \""
                      + QByteArray(c.body).repeated(c.repeat) + "\">]><SuborDat>";
    for (int i = 0; i < c.records; ++i)
        file += "<Riadok><Mesto>N" + QByteArray("&x;").repeated(c.referencesPerName) + "</Mesto></Riadok>";
    file += "</SuborDat>";
    WriteBytes(Path("lokality.xml"), file);

    // A null text stands for a refusal, an empty one for a file that reads: then the name has to
    // be N alone.
    if (!c.text) {
        EXPECT_THROW(ReadRecords(Path("lokality.xml")), std::runtime_error);
        return;
    }
    const QVector<TLocality> records = ReadRecords(Path("lokality.xml"));
    ASSERT_EQ(records.size(), c.records);
    EXPECT_EQ(records.back()[lfMesto], u'N' + QString::fromUtf8(c.text).repeated(c.repeat * c.referencesPerName));
}

// In one field 4096 letters fit, as one reference or as two of 2048. A reference to 4000 letters
// counts 4003 bytes toward the file's 1048576: 261 make 1044783 and fit, 263 make 1052789 and do
// not. A reference to an empty entity counts 3, so 300 names with 1000 each come to 900000, while
// 400 come to 1200000. In the last case the character reference is resolved when x is declared, so
// x holds an element and not text.
INSTANTIATE_TEST_SUITE_P(
    Bounds, EntityBoundTest,
    testing::Values(EntityBoundCase{"a", 4096, 1, 1, "a"}, EntityBoundCase{"a", 4097, 1, 1, nullptr},
                    EntityBoundCase{"a", 2048, 2, 1, "a"}, EntityBoundCase{"a", 1, 4097, 1, nullptr},
                    EntityBoundCase{"a", 4000, 1, 261, "a"}, EntityBoundCase{"a", 4000, 1, 263, nullptr},
                    // Empty, it still costs a parse at every reference.
                    EntityBoundCase{"", 1, 1000, 300, ""}, EntityBoundCase{"", 1, 1000, 400, nullptr},
                    // References to characters and to the five predefined entities are text.
                    EntityBoundCase{"&amp;&#233;&#x10D;", 2, 1, 1, "&éč"},
                    EntityBoundCase{"&e;", 1, 1, 1, nullptr}, EntityBoundCase{"<b>a</b>", 1, 1, 1, nullptr},
                    EntityBoundCase{"<!--a-->", 1, 1, 1, nullptr}, EntityBoundCase{"&#60;b/>", 1, 1, 1, nullptr}));

// The lengths are given because a plain char pointer would end at the NUL: 11 bytes of root, the
// NUL and 6 of junk make 18; 10, 1 and 11 make 22.
TEST_F(XmlDocumentTest, NulCharacterMakesTheFileUnreadable)
{
    // After the root it would hide what follows, inside it cut the file.
    for (const QByteArray &file : {QByteArray("<SuborDat/>\0<<junk", 18), QByteArray("<SuborDat>\0</SuborDat>", 22)}) {
        WriteBytes(Path("lokality.xml"), file);
        EXPECT_THROW(ReadRecords(Path("lokality.xml")), std::runtime_error);
    }
}

TEST_F(XmlDocumentTest, LoadFailsOnUnreadableOrMalformedFiles)
{
    for (const char *name : {"empty.xml", "truncated.xml", "not_xml.xml", "billion_laughs.xml"})
        EXPECT_THROW(ReadRecords(FixturePath(name)), std::runtime_error) << name;
    // A path that does not exist and one that is a directory have to give the same exception type
    // as broken XML, so one handler covers them.
    EXPECT_THROW(ReadRecords(Path("none.xml")), std::runtime_error);
    EXPECT_THROW(ReadRecords(m_dir.path()), std::runtime_error);
}

TEST_F(XmlDocumentTest, FailureMessageNamesFileAndReason)
{
    try {
        ReadRecords(FixturePath("truncated.xml"));
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(QStringLiteral("truncated.xml"))) << error.what();
        EXPECT_TRUE(message.contains(QStringLiteral("line 1"))) << error.what();
    }
}

// Targets that cannot be written, whoever runs the test.
class UnwritableTargetTest : public XmlDocumentTest, public testing::WithParamInterface<const char *> {};

TEST_P(UnwritableTargetTest, SaveThrowsAndNamesThePath)
{
    // The directory is made in all three cases, but only the second aims at it, since a file
    // cannot be put where a directory stands. The first target lacks its parent directory, and
    // /proc takes no new files, even from root.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("folder/lokality.xml"));
    const QString path = QString::fromLatin1(GetParam()).replace("<tmp>", m_dir.path());
    try {
        TXmlDocument::CreateEmpty().Save(path, {});
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QDir::toNativeSeparators(path))) << error.what();
    }
    EXPECT_TRUE(QFileInfo(m_dir.filePath("folder/lokality.xml")).isDir());
}

INSTANTIATE_TEST_SUITE_P(Targets, UnwritableTargetTest,
                         testing::Values("<tmp>/missing/lokality.xml", "<tmp>/folder/lokality.xml",
                                         "/proc/self/lokality.xml"));

TEST_F(XmlDocumentTest, FailedWriteLeavesTheOldFileWhole)
{
    TXmlDocument document = TXmlDocument::CreateEmpty();
    WriteLocalityFile(document, {Bratislava()}, Path("lokality.xml"));
    const QByteArray before = ReadBytes(Path("lokality.xml"));
    // The old file must fit under the limit and the new one must not, so that only the second
    // write fails. One record makes 213 bytes, nine make well over 1000.
    ASSERT_LT(before.size(), 400);

    {
        const FileSizeLimit limit(400);
        EXPECT_THROW(WriteLocalityFile(document, DefaultLocalities(), Path("lokality.xml")),
                     std::runtime_error);
    }
    EXPECT_EQ(ReadBytes(Path("lokality.xml")), before);
    // The lock file stays, for whoever writes next; nothing half-written does.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".lokality.xml.lock", "lokality.xml"}));
}

TEST_F(XmlDocumentTest, RecordsOfAFailedWriteNeverReachTheFileTwice)
{
    // Both writes use the same document. If the nine records of the failed one stayed in its tree,
    // the second file would hold eighteen.
    TXmlDocument document = TXmlDocument::CreateEmpty();
    EXPECT_THROW(WriteLocalityFile(document, DefaultLocalities(), Path("missing/lokality.xml")),
                 std::runtime_error);
    WriteLocalityFile(document, DefaultLocalities(), Path("lokality.xml"));
    EXPECT_EQ(ReadRecords(Path("lokality.xml")), DefaultLocalities());
}

TEST_F(XmlDocumentTest, MovedDocumentKeepsItsContents)
{
    QVector<TLocality> records;
    TXmlDocument document = TXmlDocument::Load(FixturePath("windows_1250.xml"), records);
    // The encoding has to go with the move, and the document moved from must accept a new value. A
    // created document names no encoding, hence the empty string at the end.
    TXmlDocument moved = std::move(document);
    EXPECT_EQ(moved.Encoding(), QStringLiteral("windows-1250"));
    document = TXmlDocument::CreateEmpty();
    EXPECT_EQ(document.Encoding(), QString());
}

} // namespace
