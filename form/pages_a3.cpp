// form/pages_a3: labels and fields of the section A pages of the competing listings, market conditions and additional comments.
#include "form/pages.h"

namespace form {

// Labels: row, column, text, colour. Fields: prompt row, prompt column, prompt,
// type byte, value row, value column, length, colour byte, extra (see pages.h).

// AL-1 Competing Listings, frame rows 2-21
const label al1_labels[22] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Competing Listings ***", 0},
    {3, 7, "Subject", 1},
    {3, 24, "Listing #1", 1},
    {3, 44, "Listing #2", 1},
    {3, 64, "Listing #3", 1},
    {15, 1, "Tot", 1},
    {15, 7, "Br", 1},
    {15, 12, "Ba", 1},
    {15, 20, "Tot", 1},
    {15, 26, "Br", 1},
    {15, 31, "Ba", 1},
    {15, 40, "Tot", 1},
    {15, 46, "Br", 1},
    {15, 51, "Ba", 1},
    {15, 60, "Tot", 1},
    {15, 66, "Br", 1},
    {15, 71, "Ba", 1},
    {16, 17, "SF", 1},
    {16, 36, "SF", 1},
    {16, 56, "SF", 1},
    {16, 76, "SF", 1},
};

// Records run column by column, not row by row: fields 1-18 are the subject, then 19 for each
// listing, starting at 19, 38 and 57. The subject block is one shorter because it has no Proximity
// record for row 6. Within a listing the same item is therefore 19 records further on: Age is
// field 28, 47 and 66. Value columns start at 1, 20, 40 and 60, and the room counts sit 3, 8 and
// 13 columns further in, so Baths of Listing #2 is at 40 + 13 = 53. These offsets leave room for
// the Tot, Br, Ba and SF labels.
field_record al1_fields[75] = {
    {23, 32, "*** Address ***", 0x00, 4, 1, 18, 0x06, 0},  // 1
    {23, 32, "*** Address ***", 0x00, 5, 1, 18, 0x06, 0},  // 2
    {23, 26, "*** Original List Price ***", 0x00, 7, 1, 18, 0x06, 0},  // 3
    {23, 27, "*** Current List Price ***", 0x00, 8, 1, 18, 0x06, 0},  // 4
    {23, 24, "*** Last Price Revision Date ***", 0x00, 9, 1, 18, 0x06, 0},  // 5
    {23, 29, "*** Days-on-Market ***", 0x00, 10, 1, 18, 0x06, 0},  // 6
    {23, 31, "*** Site/View ***", 0x00, 11, 1, 18, 0x06, 0},  // 7
    {23, 29, "*** Design & Style ***", 0x00, 12, 1, 18, 0x06, 0},  // 8
    {23, 34, "*** Age ***", 0x00, 13, 1, 18, 0x06, 0},  // 9
    {23, 31, "*** Condition ***", 0x00, 14, 1, 18, 0x06, 0},  // 10
    {23, 21, "*** Above Grade Room Count - Total ***", 0x05, 15, 4, 2, 0x06, 0},  // 11
    {23, 19, "*** Above Grade Room Count - Bedrooms ***", 0x05, 15, 9, 2, 0x06, 0},  // 12
    {23, 21, "*** Above Grade Room Count - Baths ***", 0x0D, 15, 14, 5, 0x26, 0},  // 13
    {23, 21, "*** Approximate Gross Living Area ***", 0x05, 16, 1, 16, 0x06, 0},  // 14
    {23, 29, "*** Basement Area ***", 0x00, 17, 1, 18, 0x06, 0},  // 15
    {23, 30, "*** Car Storage ***", 0x00, 18, 1, 18, 0x06, 0},  // 16
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 19, 1, 18, 0x06, 0},  // 17
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 20, 1, 18, 0x06, 0},  // 18
    {23, 32, "*** Address ***", 0x00, 4, 20, 19, 0x06, 0},  // 19
    {23, 32, "*** Address ***", 0x00, 5, 20, 19, 0x06, 0},  // 20
    {23, 21, "*** Proximity to Subject/Location ***", 0x00, 6, 20, 19, 0x06, 0},  // 21
    {23, 26, "*** Original List Price ***", 0x00, 7, 20, 19, 0x06, 0},  // 22
    {23, 27, "*** Current List Price ***", 0x00, 8, 20, 19, 0x06, 0},  // 23
    {23, 24, "*** Last Price Revision Date ***", 0x00, 9, 20, 19, 0x06, 0},  // 24
    {23, 29, "*** Days-on-Market ***", 0x00, 10, 20, 19, 0x06, 0},  // 25
    {23, 31, "*** Site/View ***", 0x00, 11, 20, 19, 0x06, 0},  // 26
    {23, 29, "*** Design & Style ***", 0x00, 12, 20, 19, 0x06, 0},  // 27
    {23, 34, "*** Age ***", 0x00, 13, 20, 19, 0x06, 0},  // 28
    {23, 31, "*** Condition ***", 0x00, 14, 20, 19, 0x06, 0},  // 29
    {23, 21, "*** Above Grade Room Count - Total ***", 0x05, 15, 23, 2, 0x06, 0},  // 30
    {23, 19, "*** Above Grade Room Count - Bedrooms ***", 0x05, 15, 28, 2, 0x06, 0},  // 31
    {23, 21, "*** Above Grade Room Count - Baths ***", 0x0D, 15, 33, 5, 0x26, 0},  // 32
    {23, 21, "*** Approximate Gross Living Area ***", 0x05, 16, 20, 16, 0x06, 0},  // 33
    {23, 29, "*** Basement Area ***", 0x00, 17, 20, 19, 0x06, 0},  // 34
    {23, 30, "*** Car Storage ***", 0x00, 18, 20, 19, 0x06, 0},  // 35
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 19, 20, 19, 0x06, 0},  // 36
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 20, 20, 19, 0x06, 0},  // 37
    {23, 32, "*** Address ***", 0x00, 4, 40, 19, 0x06, 0},  // 38
    {23, 32, "*** Address ***", 0x00, 5, 40, 19, 0x06, 0},  // 39
    {23, 21, "*** Proximity to Subject/Location ***", 0x00, 6, 40, 19, 0x06, 0},  // 40
    {23, 26, "*** Original List Price ***", 0x00, 7, 40, 19, 0x06, 0},  // 41
    {23, 27, "*** Current List Price ***", 0x00, 8, 40, 19, 0x06, 0},  // 42
    {23, 24, "*** Last Price Revision Date ***", 0x00, 9, 40, 19, 0x06, 0},  // 43
    {23, 29, "*** Days-on-Market ***", 0x00, 10, 40, 19, 0x06, 0},  // 44
    {23, 31, "*** Site/View ***", 0x00, 11, 40, 19, 0x06, 0},  // 45
    {23, 29, "*** Design & Style ***", 0x00, 12, 40, 19, 0x06, 0},  // 46
    {23, 34, "*** Age ***", 0x00, 13, 40, 19, 0x06, 0},  // 47
    {23, 31, "*** Condition ***", 0x00, 14, 40, 19, 0x06, 0},  // 48
    {23, 21, "*** Above Grade Room Count - Total ***", 0x05, 15, 43, 2, 0x06, 0},  // 49
    {23, 19, "*** Above Grade Room Count - Bedrooms ***", 0x05, 15, 48, 2, 0x06, 0},  // 50
    {23, 21, "*** Above Grade Room Count - Baths ***", 0x0D, 15, 53, 5, 0x26, 0},  // 51
    {23, 21, "*** Approximate Gross Living Area ***", 0x05, 16, 40, 16, 0x06, 0},  // 52
    {23, 29, "*** Basement Area ***", 0x00, 17, 40, 19, 0x06, 0},  // 53
    {23, 30, "*** Car Storage ***", 0x00, 18, 40, 19, 0x06, 0},  // 54
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 19, 40, 19, 0x06, 0},  // 55
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 20, 40, 19, 0x06, 0},  // 56
    {23, 32, "*** Address ***", 0x00, 4, 60, 19, 0x06, 0},  // 57
    {23, 32, "*** Address ***", 0x00, 5, 60, 19, 0x06, 0},  // 58
    {23, 21, "*** Proximity to Subject/Location ***", 0x00, 6, 60, 19, 0x06, 0},  // 59
    {23, 26, "*** Original List Price ***", 0x00, 7, 60, 19, 0x06, 0},  // 60
    {23, 27, "*** Current List Price ***", 0x00, 8, 60, 19, 0x06, 0},  // 61
    {23, 24, "*** Last Price Revision Date ***", 0x00, 9, 60, 19, 0x06, 0},  // 62
    {23, 29, "*** Days-on-Market ***", 0x00, 10, 60, 19, 0x06, 0},  // 63
    {23, 31, "*** Site/View ***", 0x00, 11, 60, 19, 0x06, 0},  // 64
    {23, 29, "*** Design & Style ***", 0x00, 12, 60, 19, 0x06, 0},  // 65
    {23, 34, "*** Age ***", 0x00, 13, 60, 19, 0x06, 0},  // 66
    {23, 31, "*** Condition ***", 0x00, 14, 60, 19, 0x06, 0},  // 67
    {23, 21, "*** Above Grade Room Count - Total ***", 0x05, 15, 63, 2, 0x06, 0},  // 68
    {23, 19, "*** Above Grade Room Count - Bedrooms ***", 0x05, 15, 68, 2, 0x06, 0},  // 69
    {23, 21, "*** Above Grade Room Count - Baths ***", 0x0D, 15, 73, 5, 0x26, 0},  // 70
    {23, 21, "*** Approximate Gross Living Area ***", 0x05, 16, 60, 16, 0x06, 0},  // 71
    {23, 29, "*** Basement Area ***", 0x00, 17, 60, 19, 0x06, 0},  // 72
    {23, 30, "*** Car Storage ***", 0x00, 18, 60, 19, 0x06, 0},  // 73
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 19, 60, 19, 0x06, 0},  // 74
    {23, 6, "*** Other (e.g. special/financing concessions, amenities, etc.) ***", 0x00, 20, 60, 19, 0x06, 0},  // 75
};

// AQ-1 Competing Listings, frame rows 3-21
const label aq1_labels[7] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Competing Listings ***", 0},
    {4, 2, "Describe the value-related differences between the subject property and the", 1},
    {5, 2, "competing listings (including financing, terms, condition, location, appeal,", 1},
    {6, 2, "deferred maintenance, utility, style, view, days-on-market, and other", 1},
    {7, 2, "amenities). Are seller financing, discount points, and/or other seller", 1},
    {8, 2, "concessions being offered? If yes, explain below.", 1},
};

// The 472 characters cannot fit on one screen row from column 16, and this is the case in which
// records in these tables carry a nonzero extra; one-row fields keep it at 0. The answer starts at
// row 10, below the question text that ends on row 8, and has the rows down to the frame end at
// 21.
field_record aq1_fields[1] = {
    {10, 2, "Listing #1:", 0x00, 10, 16, 472, 0x06, 24},  // 1
};

// AQ-2 Competing Listings, frame rows 1-23
const label aq2_labels[2] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Competing Listings ***", 0},
};

// Both answers share one frame, so the first has to end before row 13, where the prompt of the
// second begins. That leaves rows 2-12, eleven rows, and 472 characters need at least 43 on each
// of them. Check this sum before raising the length or moving either start row. Position, length
// and extra are set separately for each record; the extra is 23 here and 25 below.
field_record aq2_fields[2] = {
    {2, 2, "Listing #2:", 0x00, 2, 16, 472, 0x06, 23},  // 1
    {13, 2, "Listing #3:", 0x00, 13, 16, 472, 0x06, 25},  // 2
};

// AR-1 Market Conditions, frame rows 3-23
const label ar1_labels[4] = {
    {0, 11, form_title, 0},
    {1, 27, "*** Market Conditions ***", 0},
    {4, 2, "Describe current supply/demand characteristics in the subject marketing area", 4},
    {5, 2, "(e.g: new construction, number of competing listings) and other pertinent", 4},
};

// The prompt is the end of the sentence begun by the labels on rows 4 and 5, so wording and row
// must be changed together with ar1_labels. It takes columns 2-15 of row 6, and the answer begins
// on the same row at column 21. Its 763 characters have rows 6 to 23 of the frame to run over.
field_record ar1_fields[1] = {
    {6, 2, "market issues:", 0x00, 6, 21, 763, 0x06, 30},  // 1
};

// AR-2 Market Conditions, frame rows 2-23
const label ar2_labels[3] = {
    {0, 11, form_title, 0},
    {1, 27, "*** Market Conditions ***", 0},
    {3, 2, "Describe forecasted market/economic trends and their anticipated impact on", 4},
};

// As on the page before, the prompt completes a label sentence, here the one on row 3. It reaches
// column 32, well past the answer's start column of 16, which is why the value sits on row 5 and
// not beside the prompt on row 4. At 799 characters this is the longest field in these tables.
field_record ar2_fields[1] = {
    {4, 2, "marketing the subject property:", 0x00, 5, 16, 799, 0x06, 34},  // 1
};

// AR-3 Market Conditions, frame rows 3-12
const label ar3_labels[2] = {
    {0, 11, form_title, 0},
    {1, 27, "*** Market Conditions ***", 0},
};

// The answer starts at row 5, column 16, as in ar2_fields, but the frame closes at row 12 instead
// of 23, so the length is cut to 288. Making it longer means making the frame taller as well.
field_record ar3_fields[1] = {
    {0, 0, "", 0x00, 5, 16, 288, 0x06, 12},  // 1
};

// AS-1 Additional Comments, frame rows 3-20
const label as1_labels[2] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Additional Comments ***", 0},
};

// With the frame closing at row 20, rows 5-19 give fifteen rows, so 672 characters need about 45
// on each. The record is the same as those in as2_fields and as3_fields, down to the extra of 27,
// so the extra cannot be taken as a unique field number.
field_record as1_fields[1] = {
    {0, 0, "", 0x00, 5, 16, 672, 0x06, 27},  // 1
};

// AS-2 Additional Comments, frame rows 3-20
const label as2_labels[2] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Additional Comments ***", 0},
};

// Kept as a separate array although its record matches as1_fields, so a value stored in or changed
// on one page's record does not touch the other's. A layout change has to be made in each of the
// three arrays.
field_record as2_fields[1] = {
    {0, 0, "", 0x00, 5, 16, 672, 0x06, 27},  // 1
};

// AS-3 Additional Comments, frame rows 3-20
const label as3_labels[2] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Additional Comments ***", 0},
};

// Last of the three equal comment pages, which together offer 3 x 672 = 2016 characters. Like the
// other field arrays it is not const, unlike the labels, so its records can be changed at run
// time.
field_record as3_fields[1] = {
    {0, 0, "", 0x00, 5, 16, 672, 0x06, 27},  // 1
};

}  // namespace form
