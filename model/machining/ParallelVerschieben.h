// CParallel_verschieben: the parallel move of a member by a vector, kept as a machining so that the
// member keeps the move whenever its body is built anew from its carrier planes: every application
// translates the new body by the vector, without changing its shape. Several moves of a member add
// up in the order of its machining list. It has no dialog: a move is changed by deleting it and
// moving again.
#pragma once

#include "geometry/ObjPunkt.h"
#include "model/machining/BaseBearbeitung.h"

class CParallel_verschieben : public CBaseBearbeitung
{
    DECLARE_SERIAL(CParallel_verschieben)
public:
    static constexpr WORD kVersion = 1;

    // For reading: a zero vector, no member.
    CParallel_verschieben() = default;
    // The move of the member by the vector, in metres in the project's coordinates; it enters the
    // project store.
    CParallel_verschieben(const CPunkt& verschiebeVektor, CBearbeitetesHolz& holz);

    const CPunkt& GetVerschiebeVektor() const { return m_VerschiebeVektor; }
    void SetVerschiebeVektor(const CPunkt& vektor) { m_VerschiebeVektor = vektor; }

    // "Moved parallelly :(x / y  / z)" with the vector's coordinates as lengths in the input
    // format, "(T)" before the colon on a split piece.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Translates the member's body by the vector; a member without a body stays as it is. TRUE in
    // every case.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The machining's part, then version 1 and the vector in the shared point's own record, not as
    // a reference.
    void Serialize(CArchive& ar) override;

private:
    CObjPunkt m_VerschiebeVektor;
};
DECLARE_RUNTIME_CLASS_OF(CParallel_verschieben)
