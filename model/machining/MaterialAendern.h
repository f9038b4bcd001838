// CMaterial_aendern: the change of a member's material to another cross-section record of the
// material database ("3D - CAM > Change material"). It cuts nothing: it gives the pattern that
// supplies the member's cross-section the new one, keeps the old one and gives it back to that same
// pattern when it goes (while the building computation is switched on).
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"

class CHolzMuster;
class Datensatz_Querschnitt;
class Dimension;

class CMaterial_aendern : public CBaseBearbeitung
{
    DECLARE_SERIAL(CMaterial_aendern)
public:
    // Version 1 is written; a stored version 2 holds nothing.
    static constexpr WORD kVersion = 1;

    // The form a project load makes: no old cross-section, outside the store.
    CMaterial_aendern();
    // Gives the pattern back its old cross-section while the building computation is on.
    ~CMaterial_aendern() override;

    // The change of the member to the record: the member's earlier change goes first (giving back
    // the cross-section from before it), the pattern takes the record's cross-section, and the
    // member is built anew. Null, and nothing changed, without a record, without a pattern or when
    // the record's shape cannot be made.
    static CRefPointer<CMaterial_aendern> Aendere(CBearbeitetesHolz* pHolz,
                                                  Datensatz_Querschnitt* pQuerschnitt, int nUser);

    // "Material from database" and " = " with the name of the record of the member's cross-section.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    Dimension* GetAlterQuerschnitt() const { return m_pAlterQuerschnitt; }

    // The machining's part, then version 1: the old cross-section (an object reference).
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<Dimension> m_pAlterQuerschnitt;
    // The pattern that took the new cross-section, which the old one goes back to; the member's own
    // pattern when the change was read from a project.
    CPtr<CHolzMuster> m_pGeaendertesMuster;
};
DECLARE_RUNTIME_CLASS_OF(CMaterial_aendern)
