// form/pages_a4: labels and fields of the section A pages of the market data analysis and the certification.
#include "form/pages.h"

namespace form {

// Labels: row, column, text, colour. Fields: prompt row, prompt column, prompt,
// type byte, value row, value column, length, colour byte, extra (see pages.h).

// AT-1 Market Data Analysis, frame rows 1-22
const label at1_labels[30] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Market Data Analysis ***", 0},
    {2, 5, "Subject", 1},
    {2, 20, "Comparable #1", 1},
    {2, 41, "Comparable #2", 1},
    {2, 62, "Comparable #3", 1},
    {5, 27, "$", 1},
    {5, 48, "$", 1},
    {5, 69, "$", 1},
    {6, 27, "$", 1},
    {6, 48, "$", 1},
    {6, 69, "$", 1},
    {20, 17, "Gross", 1},
    {20, 25, "Net", 1},
    {20, 29, "$", 1},
    {20, 38, "Gross", 1},
    {20, 46, "Net", 1},
    {20, 50, "$", 1},
    {20, 59, "Gross", 1},
    {20, 67, "Net", 1},
    {20, 71, "$", 1},
    {21, 21, "%", 1},
    {21, 27, "%", 1},
    {21, 29, "$", 1},
    {21, 42, "%", 1},
    {21, 48, "%", 1},
    {21, 50, "$", 1},
    {21, 63, "%", 1},
    {21, 69, "%", 1},
    {21, 71, "$", 1},
};

// Fields 1-12 are the subject, 13-38, 39-64 and 65-90 the three comparables, and 91-102 the bottom
// rows. The subject has no records for rows 5-8. Each comparable is the previous one moved 21
// columns right and 26 records on: Location is field 25 at column 17, 51 at 38 and 77 at 59. Rows
// 9-18 hold pairs, a 13-wide text and a 6-wide type 0x19 entry under the same prompt. Fields
// 91-102 come in fours per comparable, placed between the % and $ labels of rows 20 and 21, so
// moving one means moving its label too.
field_record at1_fields[102] = {
    {23, 32, "*** Address ***", 0x00, 3, 1, 14, 0x06, 0},  // 1
    {23, 32, "*** Address ***", 0x00, 4, 1, 14, 0x06, 0},  // 2
    {23, 22, "*** Contract to Inspection Date ***", 0x00, 9, 1, 14, 0x06, 0},  // 3
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 10, 1, 14, 0x06, 0},  // 4
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 11, 1, 14, 0x06, 0},  // 5
    {23, 32, "*** Location ***", 0x00, 12, 1, 14, 0x06, 0},  // 6
    {23, 31, "*** Site/View ***", 0x00, 13, 1, 14, 0x06, 0},  // 7
    {23, 25, "*** Exterior Design/Appeal ***", 0x00, 14, 1, 14, 0x06, 0},  // 8
    {23, 24, "*** Quality of Construction ***", 0x00, 15, 1, 14, 0x06, 0},  // 9
    {23, 34, "*** Age ***", 0x00, 16, 1, 14, 0x06, 0},  // 10
    {23, 31, "*** Condition ***", 0x00, 17, 1, 14, 0x06, 0},  // 11
    {23, 25, "*** Interior Appeal/Decor ***", 0x00, 18, 1, 14, 0x06, 0},  // 12
    {23, 32, "*** Address ***", 0x00, 3, 17, 20, 0x06, 0},  // 13
    {23, 32, "*** Address ***", 0x00, 4, 17, 20, 0x06, 0},  // 14
    {23, 26, "*** Proximity to Subject ***", 0x00, 5, 17, 20, 0x06, 0},  // 15
    {23, 30, "*** Sales Price ***", 0x05, 6, 28, 9, 0x06, 0},  // 16
    {23, 30, "*** Closing Date ***", 0x00, 7, 26, 11, 0x06, 0},  // 17
    {23, 30, "*** Data Source ***", 0x00, 8, 17, 20, 0x06, 0},  // 18
    {23, 22, "*** Contract to Inspection Date ***", 0x00, 9, 17, 13, 0x06, 0},  // 19
    {23, 22, "*** Contract to Inspection Date ***", 0x19, 9, 31, 6, 0x06, 0},  // 20
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 10, 17, 13, 0x06, 0},  // 21
    {23, 21, "*** Sales or Financing Concessions ***", 0x19, 10, 31, 6, 0x06, 0},  // 22
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 11, 17, 13, 0x06, 0},  // 23
    {23, 21, "*** Sales or Financing Concessions ***", 0x19, 11, 31, 6, 0x06, 0},  // 24
    {23, 32, "*** Location ***", 0x00, 12, 17, 13, 0x06, 0},  // 25
    {23, 32, "*** Location ***", 0x19, 12, 31, 6, 0x06, 0},  // 26
    {23, 31, "*** Site/View ***", 0x00, 13, 17, 13, 0x06, 0},  // 27
    {23, 31, "*** Site/View ***", 0x19, 13, 31, 6, 0x06, 0},  // 28
    {23, 25, "*** Exterior Design/Appeal ***", 0x00, 14, 17, 13, 0x06, 0},  // 29
    {23, 25, "*** Exterior Design/Appeal ***", 0x19, 14, 31, 6, 0x06, 0},  // 30
    {23, 24, "*** Quality of Construction ***", 0x00, 15, 17, 13, 0x06, 0},  // 31
    {23, 24, "*** Quality of Construction ***", 0x19, 15, 31, 6, 0x06, 0},  // 32
    {23, 34, "*** Age ***", 0x00, 16, 17, 13, 0x06, 0},  // 33
    {23, 34, "*** Age ***", 0x19, 16, 31, 6, 0x06, 0},  // 34
    {23, 31, "*** Condition ***", 0x00, 17, 17, 13, 0x06, 0},  // 35
    {23, 31, "*** Condition ***", 0x19, 17, 31, 6, 0x06, 0},  // 36
    {23, 25, "*** Interior Appeal/Decor ***", 0x00, 18, 17, 13, 0x06, 0},  // 37
    {23, 25, "*** Interior Appeal/Decor ***", 0x19, 18, 31, 6, 0x06, 0},  // 38
    {23, 32, "*** Address ***", 0x00, 3, 38, 20, 0x06, 0},  // 39
    {23, 32, "*** Address ***", 0x00, 4, 38, 20, 0x06, 0},  // 40
    {23, 26, "*** Proximity to Subject ***", 0x00, 5, 38, 20, 0x06, 0},  // 41
    {23, 30, "*** Sales Price ***", 0x05, 6, 49, 9, 0x06, 0},  // 42
    {23, 30, "*** Closing Date ***", 0x00, 7, 47, 11, 0x06, 0},  // 43
    {23, 30, "*** Data Source ***", 0x00, 8, 38, 20, 0x06, 0},  // 44
    {23, 22, "*** Contract to Inspection Date ***", 0x00, 9, 38, 13, 0x06, 0},  // 45
    {23, 22, "*** Contract to Inspection Date ***", 0x19, 9, 52, 6, 0x06, 0},  // 46
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 10, 38, 13, 0x06, 0},  // 47
    {23, 21, "*** Sales or Financing Concessions ***", 0x19, 10, 52, 6, 0x06, 0},  // 48
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 11, 38, 13, 0x06, 0},  // 49
    {23, 21, "*** Sales or Financing Concessions ***", 0x19, 11, 52, 6, 0x06, 0},  // 50
    {23, 32, "*** Location ***", 0x00, 12, 38, 13, 0x06, 0},  // 51
    {23, 32, "*** Location ***", 0x19, 12, 52, 6, 0x06, 0},  // 52
    {23, 31, "*** Site/View ***", 0x00, 13, 38, 13, 0x06, 0},  // 53
    {23, 31, "*** Site/View ***", 0x19, 13, 52, 6, 0x06, 0},  // 54
    {23, 25, "*** Exterior Design/Appeal ***", 0x00, 14, 38, 13, 0x06, 0},  // 55
    {23, 25, "*** Exterior Design/Appeal ***", 0x19, 14, 52, 6, 0x06, 0},  // 56
    {23, 24, "*** Quality of Construction ***", 0x00, 15, 38, 13, 0x06, 0},  // 57
    {23, 24, "*** Quality of Construction ***", 0x19, 15, 52, 6, 0x06, 0},  // 58
    {23, 34, "*** Age ***", 0x00, 16, 38, 13, 0x06, 0},  // 59
    {23, 34, "*** Age ***", 0x19, 16, 52, 6, 0x06, 0},  // 60
    {23, 31, "*** Condition ***", 0x00, 17, 38, 13, 0x06, 0},  // 61
    {23, 31, "*** Condition ***", 0x19, 17, 52, 6, 0x06, 0},  // 62
    {23, 25, "*** Interior Appeal/Decor ***", 0x00, 18, 38, 13, 0x06, 0},  // 63
    {23, 25, "*** Interior Appeal/Decor ***", 0x19, 18, 52, 6, 0x06, 0},  // 64
    {23, 32, "*** Address ***", 0x00, 3, 59, 20, 0x06, 0},  // 65
    {23, 32, "*** Address ***", 0x00, 4, 59, 20, 0x06, 0},  // 66
    {23, 26, "*** Proximity to Subject ***", 0x00, 5, 59, 20, 0x06, 0},  // 67
    {23, 30, "*** Sales Price ***", 0x05, 6, 70, 9, 0x06, 0},  // 68
    {23, 30, "*** Closing Date ***", 0x00, 7, 68, 11, 0x06, 0},  // 69
    {23, 30, "*** Data Source ***", 0x00, 8, 59, 20, 0x06, 0},  // 70
    {23, 22, "*** Contract to Inspection Date ***", 0x00, 9, 59, 13, 0x06, 0},  // 71
    {23, 22, "*** Contract to Inspection Date ***", 0x19, 9, 73, 6, 0x06, 0},  // 72
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 10, 59, 13, 0x06, 0},  // 73
    {23, 21, "*** Sales or Financing Concessions ***", 0x19, 10, 73, 6, 0x06, 0},  // 74
    {23, 21, "*** Sales or Financing Concessions ***", 0x00, 11, 59, 13, 0x06, 0},  // 75
    {23, 21, "*** Sales or Financing Concessions ***", 0x19, 11, 73, 6, 0x06, 0},  // 76
    {23, 32, "*** Location ***", 0x00, 12, 59, 13, 0x06, 0},  // 77
    {23, 32, "*** Location ***", 0x19, 12, 73, 6, 0x06, 0},  // 78
    {23, 31, "*** Site/View ***", 0x00, 13, 59, 13, 0x06, 0},  // 79
    {23, 31, "*** Site/View ***", 0x19, 13, 73, 6, 0x06, 0},  // 80
    {23, 25, "*** Exterior Design/Appeal ***", 0x00, 14, 59, 13, 0x06, 0},  // 81
    {23, 25, "*** Exterior Design/Appeal ***", 0x19, 14, 73, 6, 0x06, 0},  // 82
    {23, 24, "*** Quality of Construction ***", 0x00, 15, 59, 13, 0x06, 0},  // 83
    {23, 24, "*** Quality of Construction ***", 0x19, 15, 73, 6, 0x06, 0},  // 84
    {23, 34, "*** Age ***", 0x00, 16, 59, 13, 0x06, 0},  // 85
    {23, 34, "*** Age ***", 0x19, 16, 73, 6, 0x06, 0},  // 86
    {23, 31, "*** Condition ***", 0x00, 17, 59, 13, 0x06, 0},  // 87
    {23, 31, "*** Condition ***", 0x19, 17, 73, 6, 0x06, 0},  // 88
    {23, 25, "*** Interior Appeal/Decor ***", 0x00, 18, 59, 13, 0x06, 0},  // 89
    {23, 25, "*** Interior Appeal/Decor ***", 0x19, 18, 73, 6, 0x06, 0},  // 90
    {0, 0, "", 0x06, 20, 30, 7, 0x08, 0},  // 91
    {0, 0, "", 0x06, 21, 17, 4, 0x18, 0},  // 92
    {0, 0, "", 0x06, 21, 23, 4, 0x18, 0},  // 93
    {0, 0, "", 0x06, 21, 30, 7, 0x08, 0},  // 94
    {0, 0, "", 0x06, 20, 51, 7, 0x08, 0},  // 95
    {0, 0, "", 0x06, 21, 38, 4, 0x18, 0},  // 96
    {0, 0, "", 0x06, 21, 44, 4, 0x18, 0},  // 97
    {0, 0, "", 0x06, 21, 51, 7, 0x08, 0},  // 98
    {0, 0, "", 0x06, 20, 72, 7, 0x08, 0},  // 99
    {0, 0, "", 0x06, 21, 59, 4, 0x18, 0},  // 100
    {0, 0, "", 0x06, 21, 65, 4, 0x18, 0},  // 101
    {0, 0, "", 0x06, 21, 72, 7, 0x08, 0},  // 102
};

// AT-2 Market Data Analysis, frame rows 2-22
const label at2_labels[40] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Market Data Analysis ***", 0},
    {3, 5, "Subject", 1},
    {3, 20, "Comparable #1", 1},
    {3, 41, "Comparable #2", 1},
    {3, 62, "Comparable #3", 1},
    {4, 1, "Rms", 1},
    {4, 8, "Brms", 1},
    {4, 17, "Rms", 1},
    {4, 23, "Brms", 1},
    {4, 38, "Rms", 1},
    {4, 44, "Brms", 1},
    {4, 59, "Rms", 1},
    {4, 65, "Brms", 1},
    {5, 1, "Ba", 1},
    {5, 17, "Ba", 1},
    {5, 38, "Ba", 1},
    {5, 59, "Ba", 1},
    {6, 13, "SF", 1},
    {6, 28, "SF", 1},
    {6, 49, "SF", 1},
    {6, 70, "SF", 1},
    {20, 17, "Gross", 1},
    {20, 25, "Net", 1},
    {20, 29, "$", 1},
    {20, 38, "Gross", 1},
    {20, 46, "Net", 1},
    {20, 50, "$", 1},
    {20, 59, "Gross", 1},
    {20, 67, "Net", 1},
    {20, 71, "$", 1},
    {21, 21, "%", 1},
    {21, 27, "%", 1},
    {21, 29, "$", 1},
    {21, 42, "%", 1},
    {21, 48, "%", 1},
    {21, 50, "$", 1},
    {21, 63, "%", 1},
    {21, 69, "%", 1},
    {21, 71, "$", 1},
};

// The subject takes fields 1-17, the comparables 32 each from 18, 50 and 82, and the bottom rows
// 114-125. Basement Area is thus field 26, 58 and 90. Rooms and Bedrooms share one 0x19 entry on
// row 4, while Baths and living area have their own. Fields 5, 24, 56 and 88 are type 0x0F with
// position and length 0: they take no room in the grid but do hold a place in the array, so
// dropping one shifts every later number. Fields 114-125 repeat the layout of at1_fields 91-102,
// 23 numbers on, so the two pages must be changed together.
field_record at2_fields[125] = {
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x05, 4, 5, 2, 0x06, 0},  // 1
    {23, 19, "*** Total Rooms Above Grade - Bedrooms ***", 0x05, 4, 13, 2, 0x06, 0},  // 2
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x0D, 5, 4, 11, 0x26, 0},  // 3
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x05, 6, 1, 11, 0x06, 0},  // 4
    {0, 0, "", 0x0F, 0, 0, 0, 0x08, 0},  // 5
    {23, 29, "*** Basement Area ***", 0x00, 7, 1, 14, 0x06, 0},  // 6
    {23, 24, "*** Basement Finished Rooms ***", 0x00, 8, 1, 14, 0x06, 0},  // 7
    {23, 27, "*** Functional Utility ***", 0x00, 9, 1, 14, 0x06, 0},  // 8
    {23, 28, "*** Air Conditioning ***", 0x00, 10, 1, 14, 0x06, 0},  // 9
    {23, 30, "*** Car Storage ***", 0x00, 11, 1, 14, 0x06, 0},  // 10
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 12, 1, 14, 0x06, 0},  // 11
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 13, 1, 14, 0x06, 0},  // 12
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 14, 1, 14, 0x06, 0},  // 13
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 15, 1, 14, 0x06, 0},  // 14
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 16, 1, 14, 0x06, 0},  // 15
    {23, 33, "*** Other ***", 0x00, 17, 1, 14, 0x06, 0},  // 16
    {23, 30, "*** Forecasting ***", 0x00, 18, 1, 14, 0x06, 0},  // 17
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x05, 4, 20, 2, 0x06, 0},  // 18
    {23, 19, "*** Total Rooms Above Grade - Bedrooms ***", 0x05, 4, 27, 2, 0x06, 0},  // 19
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x19, 4, 31, 6, 0x06, 0},  // 20
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x0D, 5, 19, 11, 0x26, 0},  // 21
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x19, 5, 31, 6, 0x06, 0},  // 22
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x05, 6, 17, 11, 0x06, 0},  // 23
    {0, 0, "", 0x0F, 0, 0, 0, 0x08, 0},  // 24
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x19, 6, 31, 6, 0x06, 0},  // 25
    {23, 29, "*** Basement Area ***", 0x00, 7, 17, 13, 0x06, 0},  // 26
    {23, 29, "*** Basement Area ***", 0x19, 7, 31, 6, 0x06, 0},  // 27
    {23, 24, "*** Basement Finished Rooms ***", 0x00, 8, 17, 13, 0x06, 0},  // 28
    {23, 24, "*** Basement Finished Rooms ***", 0x19, 8, 31, 6, 0x06, 0},  // 29
    {23, 27, "*** Functional Utility ***", 0x00, 9, 17, 13, 0x06, 0},  // 30
    {23, 27, "*** Functional Utility ***", 0x19, 9, 31, 6, 0x06, 0},  // 31
    {23, 28, "*** Air Conditioning ***", 0x00, 10, 17, 13, 0x06, 0},  // 32
    {23, 28, "*** Air Conditioning ***", 0x19, 10, 31, 6, 0x06, 0},  // 33
    {23, 30, "*** Car Storage ***", 0x00, 11, 17, 13, 0x06, 0},  // 34
    {23, 30, "*** Car Storage ***", 0x19, 11, 31, 6, 0x06, 0},  // 35
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 12, 17, 13, 0x06, 0},  // 36
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x19, 12, 31, 6, 0x06, 0},  // 37
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 13, 17, 13, 0x06, 0},  // 38
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x19, 13, 31, 6, 0x06, 0},  // 39
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 14, 17, 13, 0x06, 0},  // 40
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 14, 31, 6, 0x06, 0},  // 41
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 15, 17, 13, 0x06, 0},  // 42
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 15, 31, 6, 0x06, 0},  // 43
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 16, 17, 13, 0x06, 0},  // 44
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 16, 31, 6, 0x06, 0},  // 45
    {23, 33, "*** Other ***", 0x00, 17, 17, 13, 0x06, 0},  // 46
    {23, 33, "*** Other ***", 0x19, 17, 31, 6, 0x06, 0},  // 47
    {23, 30, "*** Forecasting ***", 0x00, 18, 17, 13, 0x06, 0},  // 48
    {23, 30, "*** Forecasting ***", 0x19, 18, 31, 6, 0x06, 0},  // 49
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x05, 4, 41, 2, 0x06, 0},  // 50
    {23, 19, "*** Total Rooms Above Grade - Bedrooms ***", 0x05, 4, 48, 2, 0x06, 0},  // 51
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x19, 4, 52, 6, 0x06, 0},  // 52
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x0D, 5, 40, 11, 0x26, 0},  // 53
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x19, 5, 52, 6, 0x06, 0},  // 54
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x05, 6, 38, 11, 0x06, 0},  // 55
    {0, 0, "", 0x0F, 0, 0, 0, 0x08, 0},  // 56
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x19, 6, 52, 6, 0x06, 0},  // 57
    {23, 29, "*** Basement Area ***", 0x00, 7, 38, 13, 0x06, 0},  // 58
    {23, 29, "*** Basement Area ***", 0x19, 7, 52, 6, 0x06, 0},  // 59
    {23, 24, "*** Basement Finished Rooms ***", 0x00, 8, 38, 13, 0x06, 0},  // 60
    {23, 24, "*** Basement Finished Rooms ***", 0x19, 8, 52, 6, 0x06, 0},  // 61
    {23, 27, "*** Functional Utility ***", 0x00, 9, 38, 13, 0x06, 0},  // 62
    {23, 27, "*** Functional Utility ***", 0x19, 9, 52, 6, 0x06, 0},  // 63
    {23, 28, "*** Air Conditioning ***", 0x00, 10, 38, 13, 0x06, 0},  // 64
    {23, 28, "*** Air Conditioning ***", 0x19, 10, 52, 6, 0x06, 0},  // 65
    {23, 30, "*** Car Storage ***", 0x00, 11, 38, 13, 0x06, 0},  // 66
    {23, 30, "*** Car Storage ***", 0x19, 11, 52, 6, 0x06, 0},  // 67
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 12, 38, 13, 0x06, 0},  // 68
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x19, 12, 52, 6, 0x06, 0},  // 69
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 13, 38, 13, 0x06, 0},  // 70
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x19, 13, 52, 6, 0x06, 0},  // 71
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 14, 38, 13, 0x06, 0},  // 72
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 14, 52, 6, 0x06, 0},  // 73
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 15, 38, 13, 0x06, 0},  // 74
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 15, 52, 6, 0x06, 0},  // 75
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 16, 38, 13, 0x06, 0},  // 76
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 16, 52, 6, 0x06, 0},  // 77
    {23, 33, "*** Other ***", 0x00, 17, 38, 13, 0x06, 0},  // 78
    {23, 33, "*** Other ***", 0x19, 17, 52, 6, 0x06, 0},  // 79
    {23, 30, "*** Forecasting ***", 0x00, 18, 38, 13, 0x06, 0},  // 80
    {23, 30, "*** Forecasting ***", 0x19, 18, 52, 6, 0x06, 0},  // 81
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x05, 4, 62, 2, 0x06, 0},  // 82
    {23, 19, "*** Total Rooms Above Grade - Bedrooms ***", 0x05, 4, 69, 2, 0x06, 0},  // 83
    {23, 20, "*** Total Rooms Above Grade - Rooms ***", 0x19, 4, 73, 6, 0x06, 0},  // 84
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x0D, 5, 61, 11, 0x26, 0},  // 85
    {23, 20, "*** Total Rooms Above Grade - Baths ***", 0x19, 5, 73, 6, 0x06, 0},  // 86
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x05, 6, 59, 11, 0x06, 0},  // 87
    {0, 0, "", 0x0F, 0, 0, 0, 0x08, 0},  // 88
    {23, 12, "*** Gross Living Area (Sq.Ft.) [GLA Adj. $______/SF] ***", 0x19, 6, 73, 6, 0x06, 0},  // 89
    {23, 29, "*** Basement Area ***", 0x00, 7, 59, 13, 0x06, 0},  // 90
    {23, 29, "*** Basement Area ***", 0x19, 7, 73, 6, 0x06, 0},  // 91
    {23, 24, "*** Basement Finished Rooms ***", 0x00, 8, 59, 13, 0x06, 0},  // 92
    {23, 24, "*** Basement Finished Rooms ***", 0x19, 8, 73, 6, 0x06, 0},  // 93
    {23, 27, "*** Functional Utility ***", 0x00, 9, 59, 13, 0x06, 0},  // 94
    {23, 27, "*** Functional Utility ***", 0x19, 9, 73, 6, 0x06, 0},  // 95
    {23, 28, "*** Air Conditioning ***", 0x00, 10, 59, 13, 0x06, 0},  // 96
    {23, 28, "*** Air Conditioning ***", 0x19, 10, 73, 6, 0x06, 0},  // 97
    {23, 30, "*** Car Storage ***", 0x00, 11, 59, 13, 0x06, 0},  // 98
    {23, 30, "*** Car Storage ***", 0x19, 11, 73, 6, 0x06, 0},  // 99
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 12, 59, 13, 0x06, 0},  // 100
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x19, 12, 73, 6, 0x06, 0},  // 101
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x00, 13, 59, 13, 0x06, 0},  // 102
    {23, 23, "*** Decks, Patios, Pools, etc. ***", 0x19, 13, 73, 6, 0x06, 0},  // 103
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 14, 59, 13, 0x06, 0},  // 104
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 14, 73, 6, 0x06, 0},  // 105
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 15, 59, 13, 0x06, 0},  // 106
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 15, 73, 6, 0x06, 0},  // 107
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x00, 16, 59, 13, 0x06, 0},  // 108
    {23, 3, "*** Special Features (e.g. energy rel. items,firepl.,kit. remod.,etc.) ***", 0x19, 16, 73, 6, 0x06, 0},  // 109
    {23, 33, "*** Other ***", 0x00, 17, 59, 13, 0x06, 0},  // 110
    {23, 33, "*** Other ***", 0x19, 17, 73, 6, 0x06, 0},  // 111
    {23, 30, "*** Forecasting ***", 0x00, 18, 59, 13, 0x06, 0},  // 112
    {23, 30, "*** Forecasting ***", 0x19, 18, 73, 6, 0x06, 0},  // 113
    {0, 0, "", 0x06, 20, 30, 7, 0x08, 0},  // 114
    {0, 0, "", 0x06, 21, 17, 4, 0x18, 0},  // 115
    {0, 0, "", 0x06, 21, 23, 4, 0x18, 0},  // 116
    {0, 0, "", 0x06, 21, 30, 7, 0x08, 0},  // 117
    {0, 0, "", 0x06, 20, 51, 7, 0x08, 0},  // 118
    {0, 0, "", 0x06, 21, 38, 4, 0x18, 0},  // 119
    {0, 0, "", 0x06, 21, 44, 4, 0x18, 0},  // 120
    {0, 0, "", 0x06, 21, 51, 7, 0x08, 0},  // 121
    {0, 0, "", 0x06, 20, 72, 7, 0x08, 0},  // 122
    {0, 0, "", 0x06, 21, 59, 4, 0x18, 0},  // 123
    {0, 0, "", 0x06, 21, 65, 4, 0x18, 0},  // 124
    {0, 0, "", 0x06, 21, 72, 7, 0x08, 0},  // 125
};

// AX-1 Market Data Analysis, frame rows 2-23
const label ax1_labels[6] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Market Data Analysis ***", 0},
    {7, 2, "Discuss the most significant value-related differences between the subject", 1},
    {8, 2, "Property and the individual comparables, including but not limited to", 1},
    {9, 2, "financing, terms, condition, location, interior and exterior appeal, deferred", 1},
    {10, 2, "maintenance, utility, style, view, days-on-market, and other amenities.", 1},
};

// The first answer has only rows 4-6, because the discussion text of ax1_labels begins on row 7.
// Its 87 characters do not fit on one row from column 18, hence the nonzero extra even for this
// fairly short field. The second answer belongs to that discussion text, which ends on row 10, and
// starts on row 12 with the rows down to the frame end at 23 to fill. Its column of 22 clears the
// prompt, which is 19 characters long and covers columns 2-20. The same column and the length of
// 467 are used for the other two comparables in ax2_fields, so keep the three alike.
field_record ax1_fields[2] = {
    {4, 2, "Describe other:", 0x00, 4, 18, 87, 0x06, 5},  // 1
    {12, 2, "Comparable Sale #1:", 0x00, 12, 22, 467, 0x06, 21},  // 2
};

// AX-2 Market Data Analysis, frame rows 1-23
const label ax2_labels[2] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Market Data Analysis ***", 0},
};

// Same arrangement as aq2_fields: two answers in a frame of rows 1-23, starting at rows 2 and 13.
// The prompts are longer here, 19 characters against 11, so the values begin at column 22 instead
// of 16 and the length is 467 instead of 472. The first answer must end by row 12 to stay clear of
// the second prompt; over eleven rows that is at least 43 characters a row. The question these
// answers reply to stands on the previous page, in ax1_labels, and is not repeated here, so a
// change of its wording affects this page as well.
field_record ax2_fields[2] = {
    {2, 2, "Comparable Sale #2:", 0x00, 2, 22, 467, 0x06, 20},  // 1
    {13, 2, "Comparable Sale #3:", 0x00, 13, 22, 467, 0x06, 22},  // 2
};

// AX-3 Market Data Analysis, frame rows 3-22
const label ax3_labels[2] = {
    {0, 11, form_title, 0},
    {1, 26, "*** Market Data Analysis ***", 0},
};

// The prompt is 27 characters long and covers columns 2-28, so the value starts at column 30,
// further right than the other long answers in these tables. This shortens only the room beside
// the prompt: up to column 78, the right edge used by the grids of the analysis pages, there are
// 49 columns on row 5. The 753 characters then have the rows down to the frame end at 22. Counting
// rows 5-21 as usable gives seventeen rows and about 45 characters on each, which is the sum to
// redo if the frame, the start row or the length changes.
field_record ax3_fields[1] = {
    {5, 2, "Market Data Reconciliation:", 0x00, 5, 30, 753, 0x06, 28},  // 1
};

// AZ-1 Certification, frame rows 3-16
const label az1_labels[10] = {
    {0, 11, form_title, 0},
    {1, 29, "*** Certification ***", 0},
    {4, 2, "I certify that I have personally inspected both the exterior and interior of", 1},
    {5, 2, "the foregoing described property, and I have no interest in such, either", 1},
    {6, 2, "present or contemplated. I further certify that I have adhered to the terms", 1},
    {7, 2, "of the assignment as set forth in the definitions and instructions on page", 1},
    {8, 2, "1 of 6. (If more than one appraiser is involved in this assignment,", 1},
    {9, 2, "including inspection and review, two signatures are required.)", 1},
    {11, 2, "The Most Probable Sales Price for the subject property based on the", 4},
    {12, 51, "$", 1},
};

// The first prompt finishes the sentence that az1_labels starts on row 11, so the two texts have
// to be edited as one. The dollar sign is a label at column 51, not part of the value, which
// starts at 53 and with 25 characters ends at column 77. Its type byte 0x05 is the one also given
// to sales prices, living areas and room counts, whereas the second field is type 0x00 like the
// plain descriptions. That second field covers columns 2-61 of row 14, two rows above the end of
// the frame, and fits on one row, so its extra stays 0.
field_record az1_fields[2] = {
    {12, 2, "aforementioned certification is:", 0x05, 12, 53, 25, 0x06, 0},  // 1
    {0, 0, "", 0x00, 14, 2, 60, 0x06, 0},  // 2
};

// AZ-2 Certification, frame rows 3-21
const label az2_labels[3] = {
    {0, 11, form_title, 0},
    {1, 29, "*** Certification ***", 0},
    {19, 2, "Report Status:", 1},
};

// Two blocks of the same shape come first, for the appraiser (fields 1-4) and the review appraiser
// (5-8), the second five rows lower. Each opens with a type 0x0F record at position 0, 0, here
// with length 1, not 0 as in at2_fields. A Certification value of 80 characters from column 20
// runs past one row, so it has a nonzero extra and the row below is left free: rows 6-7 and 11-12,
// with Date on 8 and 13. Fields 12-14 share row 19 with the Report Status label; each 8-wide value
// starts one blank after its prompt, as Completed ends at column 28 and its value starts at 30.
field_record az2_fields[14] = {
    {0, 0, "", 0x0F, 0, 0, 1, 0x06, 0},  // 1
    {5, 2, "Appraiser:", 0x00, 5, 20, 52, 0x06, 0},  // 2
    {6, 2, "Certification:", 0x00, 6, 20, 80, 0x06, 38},  // 3
    {8, 2, "Date:", 0x00, 8, 20, 26, 0x06, 0},  // 4
    {0, 0, "", 0x0F, 0, 0, 1, 0x06, 0},  // 5
    {10, 2, "Review Appraiser:", 0x00, 10, 20, 41, 0x06, 0},  // 6
    {11, 2, "Certification:", 0x00, 11, 20, 80, 0x06, 39},  // 7
    {13, 2, "Date:", 0x00, 13, 20, 26, 0x06, 0},  // 8
    {15, 2, "Tax I.D. Number:", 0x00, 15, 20, 39, 0x06, 0},  // 9
    {16, 2, "Homeowner:", 0x00, 16, 20, 46, 0x06, 0},  // 10
    {17, 2, "Client File No.:", 0x00, 17, 20, 33, 0x06, 0},  // 11
    {19, 19, "Completed:", 0x00, 19, 30, 8, 0x06, 0},  // 12
    {19, 41, "Reviewed:", 0x00, 19, 51, 8, 0x06, 0},  // 13
    {19, 62, "Other:", 0x00, 19, 69, 8, 0x06, 0},  // 14
};

}  // namespace form
