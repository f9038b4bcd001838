// The kept corpora of the object model's fuzz targets, replayed.
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "core/tests/fuzz/CoreFuzzInputs.h"

TEST(FuzzCorpusTest, ProjectFiles)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("core", "projectfile"), &FuzzProjectFile);
}

TEST(FuzzCorpusTest, Archives)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("core", "archive"), &FuzzArchive);
}

TEST(FuzzCorpusTest, CompressedArchives)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("core", "decompress"), &FuzzDecompress);
}
