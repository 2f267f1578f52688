#include "commands/Command_Features.h"

#include "settings/Settings.h"

const std::vector<int>& List_FG()
{
    static const std::vector<int> l = {
        76, 77, 78, 79, 80, 81, 93, 94, 156, 160, 348, 362, 363, 516, 755, 757, 758, 759, 760, 761,
        763, 764, 842, 845, 1022, 1050};
    return l;
}

const std::vector<int>& List_FC()
{
    static const std::vector<int> l = {
        77, 93, 94, 233, 238, 286, 342, 343, 344, 346, 348, 350, 362, 509, 510, 511, 513, 516, 518,
        763, 842, 845, 853, 855, 858, 861, 1050};
    return l;
}

const std::vector<int>& List_FS()
{
    static const std::vector<int> l = {
        149, 150, 151, 152, 155, 156, 157, 232, 233, 234, 235, 236, 238, 339, 342, 343, 344, 346, 347,
        350, 438, 440, 443, 446, 447, 448, 449, 450, 452, 453, 505, 509, 510, 511, 513, 514, 518, 784,
        786, 787, 788, 789, 790, 793, 814, 825, 846};
    return l;
}

const std::vector<int>& List_FM()
{
    static const std::vector<int> l = {
        62, 77, 89, 93, 94, 100, 134, 142, 161, 162, 164, 188, 189, 198, 226, 233, 238, 255, 256, 257,
        258, 264, 270, 282, 284, 285, 286, 290, 292, 295, 296, 298, 299, 300, 302, 303, 306, 307, 308,
        321, 324, 325, 342, 348, 350, 355, 356, 358, 362, 424, 428, 429, 430, 438, 441, 443, 446, 452,
        453, 463, 464, 481, 509, 516, 518, 522, 523, 531, 534, 538, 596, 671, 681, 682, 683, 686, 712,
        713, 738, 746, 758, 763, 772, 777, 786, 791, 793, 799, 807, 818, 842, 845, 849, 868, 869, 872,
        873, 874, 909, 910, 930, 939, 955, 956, 957, 960, 978, 986, 987, 997, 1001, 1009, 1013, 1018,
        1020, 1031, 1036, 1039, 1043, 1050, 1052, 1074, 1079, 1083};
    return l;
}

const std::vector<int>& List_F3()
{
    static const std::vector<int> l = {
        60, 81, 94, 100, 156, 160, 164, 178, 189, 192, 194, 196, 198, 214, 215, 217, 226, 227, 228,
        232, 237, 271, 272, 286, 289, 291, 295, 296, 298, 299, 302, 303, 306, 307, 312, 317, 330, 331,
        332, 339, 347, 348, 357, 363, 428, 438, 440, 442, 450, 453, 469, 476, 495, 498, 505, 514, 516,
        521, 523, 535, 539, 540, 542, 585, 688, 689, 691, 692, 694, 698, 703, 707, 708, 709, 711, 714,
        717, 718, 719, 721, 724, 725, 727, 728, 729, 730, 755, 757, 763, 764, 767, 773, 774, 776, 784,
        790, 791, 806, 809, 824, 826, 827, 828, 842, 843, 845, 849, 868, 869, 872, 873, 875, 896, 900,
        902, 905, 906, 907, 910, 930, 939, 940, 955, 956, 957, 971, 975, 977, 978, 979, 985, 986, 987,
        994, 996, 1000, 1001, 1005, 1014, 1019, 1022, 1034, 1036, 1039, 1043, 1050, 1054, 1058, 1074,
        1077, 1079, 1080};
    return l;
}

const std::vector<int>& List_FP()
{
    static const std::vector<int> l = {
        63, 78, 79, 80, 100, 191, 234, 235, 236, 304, 305, 314, 343, 344, 346, 447, 448, 449, 460, 465,
        466, 470, 498, 510, 511, 513, 715, 716, 722, 759, 760, 761, 787, 788, 789, 851, 853, 855, 857,
        858, 861, 863, 865, 1004, 1058};
    return l;
}

const std::vector<int>& List_FD()
{
    static const std::vector<int> l = {
        58, 161, 164, 189, 202, 849, 868, 869, 872, 873, 874, 910, 939, 955, 956, 957};
    return l;
}

const std::vector<int>& List_PS()
{
    static const std::vector<int> l = {
        226, 255, 256, 257, 270, 285, 286, 292, 296, 298, 299, 306, 307, 308, 310, 319, 428, 681, 682,
        683, 686, 712, 713, 960, 978, 986, 987, 1020, 1043, 1052, 1079};
    return l;
}

const std::vector<int>& List_SI()
{
    static const std::vector<int> l = {
        78, 79, 80, 151, 152, 155, 191, 234, 235, 236, 304, 305, 314, 343, 344, 346, 447, 448, 449,
        465, 466, 470, 510, 511, 513, 715, 716, 722, 759, 760, 761, 787, 788, 789, 851, 853, 855, 857,
        858, 861, 863, 865};
    return l;
}

const std::vector<int>& List_VL()
{
    static const std::vector<int> l = {
        80, 155, 236, 344, 346, 448, 449, 466, 470, 511, 513, 760, 761, 788, 789, 851, 853, 855, 857,
        858, 863, 865};
    return l;
}

const std::vector<int>& List_CD()
{
    static const std::vector<int> l = {
        80, 155, 236, 305, 314, 346, 449, 470, 513, 716, 722, 761, 789, 851, 853, 855, 857};
    return l;
}

const std::vector<int>& List_NO3()
{
    static const std::vector<int> l = {
        77, 150, 162, 233, 255, 257, 270, 285, 292, 300, 324, 325, 342, 350, 352, 362, 430, 441, 509,
        518, 596, 682, 683, 686, 712, 713, 786, 793, 795, 818, 960, 984, 997, 1004, 1020, 1052};
    return l;
}

const std::vector<int>& List_NK()
{
    static const std::vector<int> l = {
        58, 61, 64, 77, 87, 89, 93, 94, 100, 118, 119, 127, 128, 133, 134, 142, 143, 150, 157, 162,
        188, 195, 198, 200, 202, 226, 233, 238, 255, 256, 257, 258, 264, 270, 273, 282, 284, 285, 290,
        292, 294, 295, 296, 297, 298, 299, 300, 302, 303, 304, 305, 306, 307, 308, 310, 314, 319, 321,
        324, 325, 328, 333, 341, 342, 348, 350, 352, 355, 356, 358, 362, 424, 428, 429, 430, 438, 441,
        443, 444, 446, 452, 453, 467, 468, 486, 498, 506, 507, 509, 516, 518, 522, 523, 531, 532, 534,
        537, 538, 594, 596, 665, 666, 671, 675, 678, 681, 683, 686, 702, 712, 713, 715, 716, 722, 738,
        743, 744, 745, 746, 758, 763, 764, 772, 777, 785, 786, 791, 793, 795, 798, 799, 807, 818, 820,
        840, 842, 845, 899, 930, 935, 937, 960, 978, 997, 1001, 1013, 1018, 1024, 1050, 1065, 1066,
        1067, 1068, 1069, 1070, 1071, 1090, 1100};
    return l;
}

const std::vector<int>& List_NA()
{
    static const std::vector<int> l = {
        61, 63, 78, 79, 80, 87, 118, 127, 151, 152, 155, 191, 200, 234, 235, 236, 265, 273, 294, 297,
        304, 305, 314, 328, 333, 341, 343, 344, 346, 444, 447, 448, 449, 465, 466, 467, 468, 470, 486,
        498, 506, 507, 510, 511, 513, 532, 548, 665, 666, 678, 702, 705, 715, 722, 743, 745, 759, 760,
        761, 769, 785, 787, 788, 789, 798, 820, 840, 851, 853, 855, 857, 861, 863, 865, 936, 937, 1024,
        1065, 1066, 1067, 1068, 1069, 1070, 1071, 1090, 1100};
    return l;
}

const std::vector<int>& List_SB()
{
    static const std::vector<int> l = {
        61, 78, 79, 80, 87, 118, 127, 151, 152, 155, 200, 234, 235, 236, 265, 273, 294, 304, 305, 314,
        328, 333, 341, 343, 344, 346, 444, 447, 448, 449, 465, 466, 467, 468, 470, 486, 506, 507, 510,
        511, 513, 532, 548, 665, 666, 678, 702, 715, 716, 722, 743, 745, 759, 760, 761, 769, 785, 787,
        788, 789, 798, 820, 840, 851, 853, 855, 857, 858, 861, 863, 865, 937, 1024, 1065, 1066, 1067,
        1068, 1069, 1070, 1071, 1090, 1100};
    return l;
}

const std::vector<int>& List_CK()
{
    static const std::vector<int> l = {
        58, 62, 77, 93, 94, 143, 162, 198, 226, 233, 234, 235, 236, 238, 255, 256, 257, 270, 273, 282,
        284, 285, 286, 292, 295, 296, 298, 299, 300, 302, 303, 306, 307, 308, 310, 319, 321, 324, 325,
        342, 343, 344, 346, 348, 350, 352, 362, 428, 430, 438, 441, 449, 453, 479, 509, 510, 511, 513,
        516, 518, 523, 594, 596, 681, 682, 683, 686, 712, 713, 715, 716, 722, 743, 763, 777, 786, 787,
        788, 789, 791, 792, 793, 795, 798, 799, 807, 818, 842, 845, 853, 855, 857, 858, 861, 863, 899,
        930, 935, 960, 978, 997, 1001, 1006, 1032, 1044, 1050, 1052, 1074};
    return l;
}

const std::vector<int>& List_VE()
{
    static const std::vector<int> l = {
        58, 234, 235, 236, 343, 344, 346, 465, 466, 470, 510, 511, 513, 715, 716, 722, 787, 788, 789,
        853, 855, 857, 858, 861, 863};
    return l;
}

const std::vector<int>& List_GC()
{
    static const std::vector<int> l = {
        150, 151, 152, 155, 157, 200, 234, 236, 316, 343, 344, 346, 446, 452, 510, 511, 513, 715, 716,
        722, 743, 758, 764, 787, 788, 789, 807, 853, 855, 857, 858, 861, 863};
    return l;
}

const std::vector<int>& List_GN()
{
    static const std::vector<int> l = {
        60, 135, 196, 286, 330, 357, 430, 460, 763, 824, 842, 845, 911, 919, 1001, 1050};
    return l;
}

const std::vector<int>& List_AZ()
{
    static const std::vector<int> l = {
        90, 91, 188, 189, 191, 192, 193, 375, 376, 536, 544, 743, 772, 773, 774, 775, 776, 808, 819,
        845, 1017};
    return l;
}

const std::vector<int>& List_CP()
{
    static const std::vector<int> l = {
        141, 142, 167, 180, 186, 201, 204, 288, 312, 315, 316, 317, 320, 323, 370, 371, 373, 374, 390,
        391, 421, 423, 424, 431, 432, 459, 482, 486, 527, 576, 581, 611, 646, 648, 653, 678, 730, 732,
        734, 736, 737, 798, 800, 841, 973, 1005, 1051, 1053, 1093};
    return l;
}

const std::vector<int>& List_AB()
{
    static const std::vector<int> l = {
        9, 10, 11, 26, 27, 33, 35, 36, 54, 58, 60, 61, 62, 63, 64, 86, 135, 143, 144, 162, 167, 168,
        178, 184, 195, 196, 202, 300, 320, 330, 331, 355, 356, 366, 372, 377, 378, 379, 380, 381, 382,
        383, 384, 385, 386, 387, 388, 389, 392, 408, 409, 413, 414, 415, 416, 457, 479, 480, 526, 527,
        530, 541, 559, 560, 563, 564, 566, 567, 568, 570, 572, 574, 575, 576, 577, 579, 585, 587, 594,
        595, 604, 670, 673, 675, 679, 739, 742, 801, 824, 826, 827, 839, 844, 866, 878, 879, 885, 889,
        892, 898, 900, 902, 905, 907, 909, 911, 919, 929, 940, 1063, 1084, 1092};
    return l;
}

const std::vector<int>& List_SE()
{
    static const std::vector<int> l = {
        0, 66, 70, 140, 154, 185, 186, 222, 288, 320, 329, 417, 418, 462, 480, 496, 537, 550, 551, 556,
        667, 673, 685, 778, 879, 891, 899, 901, 903, 908, 936, 954, 962, 973, 974, 982, 991, 1011,
        1021, 1044, 1053};
    return l;
}

std::string Point_Map_Column_Kind(int Command)
{
    static const std::vector<int> multivar = {89, 134, 531, 738, 972, 1018};
    static const std::vector<int> dips = {188, 191, 845};
    static const std::vector<int> map = {807, 842, 1050};
    static const std::vector<int> gt = {324, 325};
    if (In_Int_Array(Command, multivar)) return "MULTIVAR";
    if (In_Int_Array(Command, dips)) return "DIPS";
    if (In_Int_Array(Command, map)) return "MAP";
    if (In_Int_Array(Command, List_PS())) return "SYMAP";
    if (In_Int_Array(Command, gt)) return "MAP";
    if (Command == 596) return "RES2D";
    if (Command_Has_Slice_Index_Map(Command) || Command_Has_Companion_Location_Map(Command)) return "SYMAP";
    return std::string();
}

bool Command_Allows_Grid_Export(int Command)
{
    static const std::vector<int> no_export = {249, 703, 985, 997, 441, 476, 567, 563};
    return !In_Int_Array(Command, no_export);
}

bool Command_Allows_Faulted_Grids(int Command)
{
    return In_Int_Array(Command, List_FG());
}

bool Command_Allows_Faulted_Contours(int Command)
{
    return In_Int_Array(Command, List_FC());
}

bool Command_Allows_Faulted_Solids(int Command)
{
    return In_Int_Array(Command, List_FS());
}

bool Is_Map_Extras_Command(int Command)
{
    return In_Int_Array(Command, List_FM());
}

bool Is_3D_Extras_Command(int Command)
{
    return In_Int_Array(Command, List_F3());
}

bool Is_Profile_Options_Command(int Command)
{
    return In_Int_Array(Command, List_FP());
}

bool Command_Has_Faulting_Page(int Command)
{
    return Command_Allows_Faulted_Grids(Command) || Command_Allows_Faulted_Contours(Command) ||
           Command_Allows_Faulted_Solids(Command) || Is_Map_Extras_Command(Command) ||
           Is_3D_Extras_Command(Command) || Is_Profile_Options_Command(Command);
}

bool Command_Allows_Map_Background(int Command)
{
    static const std::vector<int> l = {355, 356, 526, 1004};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Border(int Command)
{
    static const std::vector<int> l = {58, 161, 202};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Boremap(int Command)
{
    static const std::vector<int> l = {58, 93, 161, 202};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Infra_Map(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 358};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Axis_Labels(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 769};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Files(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 769};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Peripherals(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 889};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Point_Map(int Command)
{
    return !Point_Map_Column_Kind(Command).empty();
}

bool Command_Allows_2D_Polygons(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 522, 537};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_PLS_Map(int Command)
{
    static const std::vector<int> l = {58, 161, 202, 538};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_2D_Fault_Map(int Command)
{
    return Not_In_Int_Array(Command, List_FD());
}

bool Command_Allows_2D_Background(int Command)
{
    static const std::vector<int> l = {58, 355, 356};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Map_2D_Files(int Command)
{
    return Command != 58;
}

bool Command_Allows_2D_Logs(int Command)
{
    static const std::vector<int> l = {63, 465, 466, 470, 936};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Slice_Annotation(int Command)
{
    return Command != 63;
}

bool Command_Allows_2D_Grid_Profile(int Command)
{
    static const std::vector<int> l = {63, 305, 314, 936};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Parallel_Profiles(int Command)
{
    static const std::vector<int> l = {78, 151, 191, 234, 304, 305, 343, 447, 465, 510, 715, 759, 787};
    return In_Int_Array(Command, l);
}

bool Command_Allows_2D_Infra_Slice(int Command)
{
    static const std::vector<int> l = {63, 936};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Slice_2D_Files(int Command)
{
    return Command != 769;
}

bool Command_Allows_Slice_Peripherals(int Command)
{
    static const std::vector<int> l = {161, 197, 889};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Slice_Border(int Command)
{
    static const std::vector<int> l = {161, 197, 889};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Section_2D_Files(int Command)
{
    return Command != 769;
}

bool Command_Has_Slice_Index_Map(int Command)
{
    return In_Int_Array(Command, List_SI());
}

bool Command_Has_Companion_Location_Map(int Command)
{
    static const std::vector<int> l = {76, 149, 232, 289, 312, 339, 440, 505, 698, 753, 754, 755, 767, 784};
    return In_Int_Array(Command, l);
}

bool Command_Allows_2D_Strip_Map(int Command)
{
    return Command_Allows_Parallel_Profiles(Command);
}

bool Command_Allows_Profile_Swath(int Command)
{
    static const std::vector<int> l = {78, 151, 234, 343, 447, 465, 510, 759, 787};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Log_Projection(int Command)
{
    return !Command_Allows_Profile_Swath(Command);
}

bool Command_Allows_Unwind_Projection(int Command)
{
    return Command == 769;
}

bool Command_Forces_Vertical_Log(int Command)
{
    return In_Int_Array(Command, List_VL());
}

bool Command_Allows_Collar_Distances(int Command)
{
    return Not_In_Int_Array(Command, List_CD());
}

bool Command_Allows_Snip(int Command)
{
    static const std::vector<int> l = {465, 466, 470, 769, 770};
    return Command_Allows_2D_Logs(Command) || In_Int_Array(Command, l);
}

bool Command_Shows_Snip_Warning(int Command)
{
    static const std::vector<int> l = {470, 754, 851};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Surface_Fence(int Command)
{
    static const std::vector<int> l = {289, 312};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Chart_Extras(int Command)
{
    static const std::vector<int> l = {1081, 1082, 1090, 1100};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Chart_2D_Files(int Command)
{
    return Command != 745;
}

bool Command_Allows_Border_Only_Extras(int Command)
{
    static const std::vector<int> l = {324, 325};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Cage(int Command)
{
    return Command != 135;
}

bool Command_Allows_Skirt(int Command)
{
    static const std::vector<int> l = {286, 295, 763, 900, 1039, 1058, 1074};
    return In_Int_Array(Command, l);
}

bool Command_Allows_3D_Drape(int Command)
{
    static const std::vector<int> l = {196, 330, 331, 348, 516, 526, 568, 791, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Float(int Command)
{
    static const std::vector<int> l = {196, 330, 331, 348, 516, 526, 568, 791};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Infra(int Command)
{
    static const std::vector<int> l = {255, 256, 270, 284, 285, 292, 302, 321, 348, 357, 683, 686, 712, 791, 818, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Legend(int Command)
{
    static const std::vector<int> l = {526, 806, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_3D_Model_Legend(int Command)
{
    static const std::vector<int> l = {76, 81, 149, 156, 160, 363, 440, 450, 460, 469, 753, 754, 755, 757, 767, 1022};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Points(int Command)
{
    static const std::vector<int> l = {133, 194, 215, 220, 226, 291, 298, 299, 348, 693, 719, 825, 846, 906, 975, 979, 994};
    return In_Int_Array(Command, l);
}

bool Command_Allows_3D_Files(int Command)
{
    return Command != 1061 && Command_Has_3D_Extras(Command);
}

bool Command_Allows_3D_Logs(int Command)
{
    static const std::vector<int> l = {255, 256, 284, 285, 292, 302, 307, 321, 348, 430, 460, 469, 683, 686, 712, 791, 819, 1061};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Title(int Command)
{
    static const std::vector<int> l = {900, 902, 905, 907, 1031};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_3D_Extras(int Command)
{
    static const std::vector<int> l = {732, 733, 734, 735, 736, 737, 911, 919, 1017};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Output(int Command)
{
    return Not_In_Int_Array(Command, List_NO3());
}

bool Command_Allows_Aquifer_Key(int Command)
{
    return Not_In_Int_Array(Command, List_NK());
}

bool Command_Allows_Constant_Key(int Command)
{
    return Not_In_Int_Array(Command, List_NK());
}

bool Command_Allows_Lith_Key(int Command)
{
    static const std::vector<int> kept = {93, 443, 446, 452};
    return In_Int_Array(Command, kept) || Not_In_Int_Array(Command, List_NK());
}

bool Command_Allows_Strat_Keys(int Command)
{
    static const std::vector<int> kept = {93, 238, 758, 764};
    return In_Int_Array(Command, kept) || Not_In_Int_Array(Command, List_NK());
}

bool Command_Allows_Symbol_Key(int Command)
{
    static const std::vector<int> l = {134, 531, 738, 972, 1009, 1018, 1044, 1083};
    return In_Int_Array(Command, l);
}

bool Command_Allows_North_Arrow(int Command)
{
    return Not_In_Int_Array(Command, List_NA());
}

bool Command_Allows_Scale_Bar(int Command)
{
    return Not_In_Int_Array(Command, List_SB());
}

bool Command_Has_ColorKey_Scheme(int Command)
{
    static const std::vector<int> l = {447, 448, 449, 465, 466, 470, 759, 760, 761, 851, 865};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Color_Key(int Command)
{
    return Command_Has_ColorKey_Scheme(Command) || In_Int_Array(Command, List_CK());
}

bool Command_Uses_Vertical_Exaggeration(int Command)
{
    return In_Int_Array(Command, List_VE());
}

bool Command_Has_2D_Grid_Map(int Command)
{
    static const std::vector<int> l = {900, 902};
    return Not_In_Int_Array(Command, l);
}

bool Command_Grid_Map_Is_Optional(int Command)
{
    static const std::vector<int> l = {162, 300};
    return Not_In_Int_Array(Command, l);
}

bool Command_3D_Grid_Is_Optional(int Command)
{
    return Command != 900;
}

bool Command_Allows_Contour_Smoothing(int Command)
{
    return Command != 743;
}

bool Command_Allows_Grid_Cells(int Command)
{
    return Not_In_Int_Array(Command, List_GC());
}

bool Command_Allows_Grid_Vectors(int Command)
{
    static const std::vector<int> more = {255, 256, 257, 270, 285};
    return Not_In_Int_Array(Command, List_GC()) && Not_In_Int_Array(Command, more);
}

bool Command_Allows_Flat_Surface(int Command)
{
    (void)Command;
    return true;
}

bool Command_Allows_Solid_Volumetrics(int Command)
{
    static const std::vector<int> l = {194, 347, 514, 688, 693, 730, 790, 814, 846};
    return In_Int_Array(Command, l);
}

bool Command_3D_Solid_Is_Mandatory(int Command)
{
    static const std::vector<int> l = {194, 693, 906};
    return In_Int_Array(Command, l);
}

bool Command_Forces_3D_Solid_Diagram(int Command)
{
    static const std::vector<int> l = {363, 693};
    return In_Int_Array(Command, l);
}

bool Command_Forces_3D_Solid_Scene(int Command)
{
    return Command == 194;
}

bool Command_Allows_Omit_Ranges(int Command)
{
    static const std::vector<int> l = {154, 194};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Palette_Intervals(int Command)
{
    static const std::vector<int> l = {154, 194};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Shaded_Relief(int Command)
{
    static const std::vector<int> l = {154, 194};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_Block_Color_Scheme(int Command)
{
    static const std::vector<int> l = {450, 825, 875};
    return Not_In_Int_Array(Command, l);
}

bool Command_Hides_Voxel_Page(int Command)
{
    return Command == 825;
}

bool Command_Block_Tabs_Filter_Only(int Command)
{
    return Command == 450;
}

bool Command_Has_Dip_Gridding(int Command)
{
    static const std::vector<int> l = {160, 753, 755, 757, 758, 759, 760, 761, 763, 764};
    return In_Int_Array(Command, l);
}

bool Command_Has_Azimuth_Convention(int Command)
{
    return In_Int_Array(Command, List_AZ());
}

bool Command_Has_Inclination_Convention(int Command)
{
    static const std::vector<int> l = {772, 773, 774, 775, 776, 1017};
    return In_Int_Array(Command, l);
}

bool Command_Is_Animation(int Command)
{
    static const std::vector<int> l = {162, 300, 900, 902, 905, 907, 1031};
    return In_Int_Array(Command, l);
}

bool Command_Has_Survey_Output(int Command)
{
    static const std::vector<int> l = {100, 133};
    return In_Int_Array(Command, l);
}

bool Command_Has_Map_Output_Options(int Command)
{
    return Command != 682;
}

bool Command_Has_Grid_Export_Shell(int Command)
{
    static const std::vector<int> l = {249, 441, 476, 563, 567, 703, 985, 997};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_Grid_Statistics(int Command)
{
    static const std::vector<int> l = {523, 842, 845, 1001, 1043, 1050};
    return In_Int_Array(Command, l);
}

bool Command_Has_3D_Group_Name(int Command)
{
    return Not_In_Int_Array(Command, List_GN());
}

bool Command_Allows_HyperMap(int Command)
{
    return Command == 93;
}

bool Command_Has_Shape_Null_Options(int Command)
{
    static const std::vector<int> l = {829, 943, 945, 946, 948, 949};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Label_Images(int Command)
{
    static const std::vector<int> l = {898, 909};
    return Not_In_Int_Array(Command, l);
}

bool Command_Labels_Slice_Coordinates(int Command)
{
    return Command == 68;
}

bool Command_Is_Not_2D_Animation(int Command)
{
    static const std::vector<int> l = {162, 300};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_3D_Setup_Page(int Command)
{
    static const std::vector<int> l = {70, 900, 902, 905, 907, 909, 913, 940, 1031, 1099};
    return In_Int_Array(Command, l);
}

bool Command_Allows_Exact_Time_Filter(int Command)
{
    static const std::vector<int> l = {545, 546, 547, 548, 549};
    return Not_In_Int_Array(Command, l);
}

bool Command_Has_Column_Page(int Command)
{
    return In_Int_Array(Command, List_CP());
}

bool Command_Has_XY_Column_Page(int Command)
{
    static const std::vector<int> l = {89, 134, 531, 738, 1018, 1019};
    return In_Int_Array(Command, l);
}

bool Command_Shows_Terrain_Notice(int Command)
{
    static const std::vector<int> l = {144, 372, 377, 380, 383, 384, 385, 386, 387, 388, 389, 413};
    return In_Int_Array(Command, l);
}

bool Command_Abstract_Docks_Left(int Command)
{
    return In_Int_Array(Command, List_AB());
}

bool Command_Is_Searchable(int Command)
{
    return Not_In_Int_Array(Command, List_SE());
}

bool Command_Runs_From_Launcher(int Command)
{
    static const std::vector<int> l = {533, 731, 965, 999};
    return Not_In_Int_Array(Command, l);
}

bool Command_Allows_3D_Group_Name(int Command)
{
    return Command_Has_3D_Group_Name(Command);
}

bool Command_Allows_Shape_Type(int Command)
{
    return Command_Has_Shape_Null_Options(Command);
}
