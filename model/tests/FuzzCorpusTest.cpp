// The kept corpus of the building model's project files: real houses and what the fuzzing found,
// each opened, started up, recalculated and closed as the document does.
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "model/tests/fuzz/ModelFuzzInputs.h"

TEST(FuzzCorpusTest, ProjectFilesOfTheBuilding)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("model", "building"), &FuzzBauvorhaben);
}
