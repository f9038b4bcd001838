// CHobelMultiPlane: the planing body of a planing machining: the planed parts of a member's side
// faces, each with the kind of the side it lies on. It is no closed solid; the machining owns it,
// the member links it, draws it and hands it to the lists and the machine transfer.
#pragma once

#include "geometry/solids/HolzMultiPlane.h"

class CHobelMultiPlane : public CHolzMultiPlane
{
    DECLARE_SERIAL(CHobelMultiPlane)
public:
    static constexpr WORD kVersion = 1;

    CHobelMultiPlane() = default;
    explicit CHobelMultiPlane(CForReading tag) : CHolzMultiPlane(tag) {}

    CMultiPlane* Clone() const override { return new CHobelMultiPlane; }
    // The member body's part, then version 1 and nothing else; the version read is not checked.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(CHobelMultiPlane)
