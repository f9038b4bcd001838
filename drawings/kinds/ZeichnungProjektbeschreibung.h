// The project-description drawings, the title blocks of the system's plans: the base with the
// project fields common to every variant, and the variant for the title-block areas of ordinary
// sheets, from which the configurable title block derives. Each stores its version word after its
// base; their builds come with the project-description drawing itself.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CZeichnungBasisProjektbeschreibung : public CArbeitsZeichnung_mit_Serialize
{
    DECLARE_SERIAL(CZeichnungBasisProjektbeschreibung)
public:
    // The drawing, then version word 1; another version is a bad schema.
    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    BOOL IsBeschriftung() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungBasisProjektbeschreibung)

class CZeichnungProjektbeschreibung : public CZeichnungBasisProjektbeschreibung
{
    DECLARE_SERIAL(CZeichnungProjektbeschreibung)
public:
    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungProjektbeschreibung)
