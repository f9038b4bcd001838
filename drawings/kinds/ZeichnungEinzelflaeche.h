// The drawings of chosen carrier planes on the 3D view sheet: one plane seen square on, the top
// view of chosen planes (with machine numbers or plain measures), and the icon of the chosen planes.
// They show the carrier planes of their subject list; until the drawings of single planes are built
// with their dimensions, that is all they show.
#pragma once

#include "drawings/kinds/Zeichnung3D.h"

class CZeichnungEinzelflaeche : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnungEinzelflaeche)
public:
    CArbeitsZeichnung* Clone() const override;
    // The planes of the subject list.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // The area looks square onto the first plane of the subject list.
    BOOL RichteAnsichtAus(CArbeitsBereich& bereich) const override;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungEinzelflaeche)

class CZeichnungEinzelDraufsicht : public CZeichnungEinzelflaeche
{
    DECLARE_SERIAL(CZeichnungEinzelDraufsicht)
public:
    CArbeitsZeichnung* Clone() const override;
    // Seen from above.
    BOOL RichteAnsichtAus(CArbeitsBereich& bereich) const override;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungEinzelDraufsicht)

class CZeichnungEinzelflaecheIcon : public CZeichnungEinzelflaeche
{
    DECLARE_SERIAL(CZeichnungEinzelflaecheIcon)
public:
    CArbeitsZeichnung* Clone() const override;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungEinzelflaecheIcon)
