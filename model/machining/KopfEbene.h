// Where a member's head stands against a plane: which head the plane lies at, and how far along the
// member's length the plane lies from the outermost point of that head. The trims, the cuts at
// planes and at members, the cut-offs and the head sections move or cut a head by these answers.
#pragma once

class CBearbeitetesHolz;
class CEbene;

// The signed distance along the member's length axis X from the outermost vertex of its head (5 the
// start, 6 the end) to the plane: positive when the plane lies further along X than that vertex.
// The plane is first turned in place to face along X. The vertex is the one farthest along the
// normal for the end head, the one farthest back for any other head; the distance is taken along X
// from it to the plane, or is its plain signed distance when X runs parallel to the plane. 0
// without a body.
double AbstandKopfEbene(const CBearbeitetesHolz& holz, CEbene& ebene, int nKopfSeite);

// The head the plane lies at: 6 when the body's forward extreme along the plane's normal (turned in
// place to face along X) lies nearer to the plane than its back extreme, else 5. 5 without a body.
int ErmittleKopfSeiteZurEbene(const CBearbeitetesHolz& holz, CEbene& ebene);
