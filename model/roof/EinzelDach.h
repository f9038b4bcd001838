// CEinzelDach: the roof over one ground plan, a roof intersection that belongs to the project's
// roof object and keeps the body it computed last; CGaupenDach: the roof over one dormer. The roofs
// of one kind form a doubly linked sequence in the roof object, the newest first.
#pragma once

#include "model/roof/Ausmittlung.h"
#include "model/roof/DachPartPtr.h"

class CDach;

class CEinzelDach : public CAusmittlung
{
public:
    // A roof on the roof object's point set, in front of pNaechstes.
    CEinzelDach(CDach& dach, CKennungsObject* pBesitzer, CEinzelDach* pNaechstes);
    // Reports its removal to the roof object, closes the gap in its sequence and releases its
    // body, telling the editors.
    ~CEinzelDach() override;

    // Drops the body and the failure flag.
    void KoerperVerwerfen();
    CEinzelDach* GetVorheriges() const { return m_pVorheriges; }
    CEinzelDach* GetNaechstes() const { return m_pNaechstes; }

    CDachPartPtr m_Koerper;
    // 1 when the last computation failed or recorded an error code.
    int m_bFehler = 0;

private:
    friend class CDach;
    CDach* m_pDach = nullptr;
    CEinzelDach* m_pVorheriges = nullptr;
    CEinzelDach* m_pNaechstes = nullptr;
};

class CGaupenDach : public CEinzelDach
{
public:
    using CEinzelDach::CEinzelDach;
};
