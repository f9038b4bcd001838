/*
 * Defines the run-time class record that places CObArray directly under CObject.
 */
#include "core/PointerBlock.h"

CRuntimeClass CObArray::classCObArray = {"CObArray", sizeof(CObArray),       NOT_SERIAL_SCHEMA,
                                         nullptr,    RUNTIME_CLASS(CObject), nullptr};
