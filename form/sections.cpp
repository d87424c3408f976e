// form/sections: the two sections of the form and their page tables, in page order.
#include "form/pages.h"

namespace form {

namespace {

constinit const page_entry section_a_pages[47] = {
    // screen letter, labels, fields, frame {top, left, bottom, right}, text layouts
    {'A', aa1_labels, aa1_fields, {3, 0, 21, 79}, text_layouts},  // AA-1
    {'A', aa2_labels, aa2_fields, {3, 0, 23, 79}, text_layouts},  // AA-2
    {'B', ab1_labels, ab1_fields, {1, 0, 23, 79}, text_layouts},  // AB-1
    {'C', ac1_labels, ac1_fields, {2, 0, 23, 79}, text_layouts},  // AC-1
    {'D', ad1_labels, ad1_fields, {2, 0, 23, 79}, text_layouts},  // AD-1
    {'D', ad2_labels, ad2_fields, {3, 0, 19, 79}, text_layouts},  // AD-2
    {'D', ad3_labels, ad3_fields, {2, 0, 22, 79}, text_layouts},  // AD-3
    {'D', ad4_labels, ad4_fields, {3, 0, 13, 79}, text_layouts},  // AD-4
    {'E', ae1_labels, ae1_fields, {1, 0, 23, 79}, text_layouts},  // AE-1
    {'E', ae2_labels, ae2_fields, {2, 0, 20, 79}, text_layouts},  // AE-2
    {'F', af1_labels, af1_fields, {1, 0, 23, 79}, text_layouts},  // AF-1
    {'F', af2_labels, af2_fields, {3, 0, 23, 79}, text_layouts},  // AF-2
    {'F', af3_labels, af3_fields, {3, 0, 18, 79}, text_layouts},  // AF-3
    {'G', ag1_labels, ag1_fields, {1, 0, 23, 79}, text_layouts},  // AG-1
    {'G', ag2_labels, ag2_fields, {3, 0, 13, 79}, text_layouts},  // AG-2
    {'H', ah1_labels, ah1_fields, {3, 0, 21, 79}, text_layouts},  // AH-1
    {'H', ah2_labels, ah2_fields, {2, 0, 23, 79}, text_layouts},  // AH-2
    {'I', ai1_labels, ai1_fields, {3, 0, 23, 79}, text_layouts},  // AI-1
    {'I', ai2_labels, ai2_fields, {3, 0, 14, 79}, text_layouts},  // AI-2
    {'J', aj1_labels, aj1_fields, {2, 0, 23, 79}, text_layouts},  // AJ-1
    {'J', aj2_labels, aj2_fields, {3, 0, 22, 79}, text_layouts},  // AJ-2
    {'K', ak1_labels, ak1_fields, {3, 0, 16, 79}, text_layouts},  // AK-1
    {'L', al1_labels, al1_fields, {2, 0, 21, 79}, text_layouts},  // AL-1
    {'M', al1_labels, al1_fields, {2, 0, 21, 79}, text_layouts},  // AM-1
    {'O', al1_labels, al1_fields, {2, 0, 21, 79}, text_layouts},  // AO-1
    {'P', al1_labels, al1_fields, {2, 0, 21, 79}, text_layouts},  // AP-1
    {'Q', aq1_labels, aq1_fields, {3, 0, 21, 79}, text_layouts},  // AQ-1
    {'Q', aq2_labels, aq2_fields, {1, 0, 23, 79}, text_layouts},  // AQ-2
    {'R', ar1_labels, ar1_fields, {3, 0, 23, 79}, text_layouts},  // AR-1
    {'R', ar2_labels, ar2_fields, {2, 0, 23, 79}, text_layouts},  // AR-2
    {'R', ar3_labels, ar3_fields, {3, 0, 12, 79}, text_layouts},  // AR-3
    {'S', as1_labels, as1_fields, {3, 0, 20, 79}, text_layouts},  // AS-1
    {'S', as2_labels, as2_fields, {3, 0, 20, 79}, text_layouts},  // AS-2
    {'S', as3_labels, as3_fields, {3, 0, 20, 79}, text_layouts},  // AS-3
    {'T', at1_labels, at1_fields, {1, 0, 22, 79}, text_layouts},  // AT-1
    {'T', at2_labels, at2_fields, {2, 0, 22, 79}, text_layouts},  // AT-2
    {'U', at1_labels, at1_fields, {1, 0, 22, 79}, text_layouts},  // AU-1
    {'U', at2_labels, at2_fields, {2, 0, 22, 79}, text_layouts},  // AU-2
    {'V', at1_labels, at1_fields, {1, 0, 22, 79}, text_layouts},  // AV-1
    {'V', at2_labels, at2_fields, {2, 0, 22, 79}, text_layouts},  // AV-2
    {'W', at1_labels, at1_fields, {1, 0, 22, 79}, text_layouts},  // AW-1
    {'W', at2_labels, at2_fields, {2, 0, 22, 79}, text_layouts},  // AW-2
    {'X', ax1_labels, ax1_fields, {2, 0, 23, 79}, text_layouts},  // AX-1
    {'X', ax2_labels, ax2_fields, {1, 0, 23, 79}, text_layouts},  // AX-2
    {'X', ax3_labels, ax3_fields, {3, 0, 22, 79}, text_layouts},  // AX-3
    {'Z', az1_labels, az1_fields, {3, 0, 16, 79}, text_layouts},  // AZ-1
    {'Z', az2_labels, az2_fields, {3, 0, 21, 79}, text_layouts},  // AZ-2
};

constinit const page_entry section_b_pages[28] = {
    // screen letter, labels, fields, frame {top, left, bottom, right}, text layouts
    {'A', ba1_labels, ba1_fields, {3, 0, 14, 79}, text_layouts},  // BA-1
    {'B', bb1_labels, bb1_fields, {2, 0, 21, 79}, text_layouts},  // BB-1
    {'C', bb1_labels, bb1_fields, {2, 0, 21, 79}, text_layouts},  // BC-1
    {'D', bb1_labels, bb1_fields, {2, 0, 21, 79}, text_layouts},  // BD-1
    {'E', be1_labels, be1_fields, {3, 0, 21, 79}, text_layouts},  // BE-1
    {'E', be2_labels, be2_fields, {1, 0, 23, 79}, text_layouts},  // BE-2
    {'F', bf1_labels, bf1_fields, {2, 0, 23, 79}, text_layouts},  // BF-1
    {'F', bf2_labels, bf2_fields, {2, 0, 23, 79}, text_layouts},  // BF-2
    {'F', bf3_labels, bf3_fields, {2, 0, 23, 79}, text_layouts},  // BF-3
    {'F', bf4_labels, bf4_fields, {2, 0, 23, 79}, text_layouts},  // BF-4
    {'G', bg1_labels, bg1_fields, {1, 0, 22, 79}, text_layouts},  // BG-1
    {'G', bg2_labels, bg2_fields, {2, 0, 22, 79}, text_layouts},  // BG-2
    {'H', bg1_labels, bg1_fields, {1, 0, 22, 79}, text_layouts},  // BH-1
    {'H', bg2_labels, bg2_fields, {2, 0, 22, 79}, text_layouts},  // BH-2
    {'I', bg1_labels, bg1_fields, {1, 0, 22, 79}, text_layouts},  // BI-1
    {'I', bg2_labels, bg2_fields, {2, 0, 22, 79}, text_layouts},  // BI-2
    {'J', bj1_labels, bj1_fields, {2, 0, 23, 79}, text_layouts},  // BJ-1
    {'J', bj2_labels, bj2_fields, {1, 0, 23, 79}, text_layouts},  // BJ-2
    {'J', bj3_labels, bj3_fields, {2, 0, 23, 79}, text_layouts},  // BJ-3
    {'J', bj4_labels, bj4_fields, {2, 0, 23, 79}, text_layouts},  // BJ-4
    {'K', ag1_labels, ag1_fields, {1, 0, 23, 79}, text_layouts},  // BK-1
    {'L', bl1_labels, bl1_fields, {1, 0, 23, 79}, text_layouts},  // BL-1
    {'M', bm1_labels, bm1_fields, {2, 0, 23, 79}, text_layouts},  // BM-1
    {'O', bo1_labels, bo1_fields, {1, 0, 23, 79}, text_layouts},  // BO-1
    {'O', bo2_labels, bo2_fields, {1, 0, 23, 79}, text_layouts},  // BO-2
    {'O', bo3_labels, bo3_fields, {1, 0, 23, 79}, text_layouts},  // BO-3
    {'P', bp1_labels, bp1_fields, {2, 0, 23, 79}, text_layouts},  // BP-1
    {'Q', bq1_labels, bq1_fields, {2, 0, 23, 79}, text_layouts},  // BQ-1
};

}  // namespace

constinit const std::array<section, 2> form_sections = {{
    {"ABCDEFGHIJKLMOPQRSTUVWXZ", "", "", section_a_pages, 'A'},
    {"ABCDEFGHIJKLMOPQ", "", "", section_b_pages, 'B'},
}};

}  // namespace form
