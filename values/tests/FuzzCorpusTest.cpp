// The kept corpus of the number texts' fuzz target, replayed.
#include "platform/tests/fuzz/FuzzCorpus.h"
#include "values/tests/fuzz/ValuesFuzzInputs.h"

TEST(FuzzCorpusTest, NumberTexts)
{
    ReplayFuzzCorpus(FuzzCorpusFolder("values", "numbers"), &FuzzNumbers);
}
