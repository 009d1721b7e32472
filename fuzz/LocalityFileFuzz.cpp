// Any bytes as lokality.xml, through the program's loader and checks:
// - the outcome is one of those documented (the file exists, so never Missing);
// - a damaged file leaves a backup byte-identical to the input and no lokality.xml;
// - a loaded file is left untouched, and written back and loaded again it
//   gives the same records;
// - a file holding what the writer does not write is copied beside it whole
//   before it is rewritten, and what the writer writes never holds such.

#include "FuzzFolder.h"

#include "localities/LocalityFile.h"
#include "localities/XmlDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TFuzzFolder folder;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder.Path(QLatin1String(LocalityFileName));
    folder.Hold(QLatin1String(LocalityFileName), input);

    LoadResult first = LoadLocalityFile(path);
    switch (first.outcome) {
    case LoadOutcome::Missing:
        TFuzzFolder::Fail("an existing file reads as missing");
    case LoadOutcome::NotRegular:
    case LoadOutcome::Unreadable:
    case LoadOutcome::DamagedNotMoved:
        TFuzzFolder::Fail("an ordinary file in a folder of the program's own was not read or not moved");
    case LoadOutcome::TooLarge:
        if (size <= std::size_t(MaxLocalityFileSize) || ReadAll(path) != input)
            TFuzzFolder::Fail("a file refused as too large is small, or was changed");
        break;
    case LoadOutcome::Damaged:
        if (QFile::exists(path) || first.backupPath.isEmpty() || ReadAll(first.backupPath) != input)
            TFuzzFolder::Fail("a damaged file was not moved aside whole");
        break;
    case LoadOutcome::Loaded: {
        if (ReadAll(path) != input)
            TFuzzFolder::Fail("a valid file was changed by loading it");
        const bool foreign = first.document.HoldsForeignContent();
        const TWriteReport written = WriteLocalityFile(first.document, first.records, path);
        if (foreign != !written.handEditsCopy.isEmpty() || (foreign && ReadAll(written.handEditsCopy) != input))
            TFuzzFolder::Fail("a hand-edited file was not copied whole before its rewrite");
        const LoadResult second = LoadLocalityFile(path);
        if (second.outcome != LoadOutcome::Loaded || second.records != first.records)
            TFuzzFolder::Fail("a loaded file, written back, does not load as the same records");
        if (second.document.HoldsForeignContent())
            TFuzzFolder::Fail("what the program wrote reads as hand-edited");
        break;
    }
    }
    return 0;
}
