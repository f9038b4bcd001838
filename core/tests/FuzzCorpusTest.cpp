// The kept corpora of the object model's fuzz targets, replayed.
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "core/tests/fuzz/CoreFuzzInputs.h"

TEST(FuzzCorpusTest, ProjectFiles)
{
    ReplayFuzzCorpus(TAM_FUZZ_CORPUS("projectfile"), &FuzzProjectFile);
}

TEST(FuzzCorpusTest, Archives)
{
    ReplayFuzzCorpus(TAM_FUZZ_CORPUS("archive"), &FuzzArchive);
}

TEST(FuzzCorpusTest, CompressedArchives)
{
    ReplayFuzzCorpus(TAM_FUZZ_CORPUS("decompress"), &FuzzDecompress);
}
