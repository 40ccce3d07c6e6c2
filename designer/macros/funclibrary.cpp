// The built-in function library of the macro editor: name, prototype,
// description and example of each panel function a macro may call.
#include "macros/funclibrary.h"

namespace {

// Each row is positional: group, name, prototype, description, example. Neighbouring string
// literals join into one string, so only the commas separate the fields. Dropping a comma between
// two strings merges two fields without a syntax error, and everything after it moves up by one.
// Many descriptions repeat the sample of the last field along with its result, so a changed input
// must be carried into both texts and the result worked out again. For ADDSUM that is 1 + 2 + 3 +
// 4 + 0x20 = 0x2a; for XORSUM, 1 ^ 2 ^ 3 ^ 0x48 ^ 5 = 0x4d.
const FuncLibEntry kEntries[] = {
    { FuncLibEntry::FunLib, "ADDSUM", "short ADDSUM(char source[],short num);",
        "[Description]  \n  Use addition to calculate checksum. \n\n[Usage] \n  "
        "checksum=ADDSUM(data, sizeof(data));  \n\n[Example] \n  char data[5];\n  short "
        "checksum;\n  data[0] =0x1;\n  data[1] =0x2;\n  data[2] =0x3; \n  data[3] =0x4;\n  data[4] "
        "=0x20;\n  checksum=ADDSUM(data, 5); //checksum=0x2a;",
        "char data[5];\n short checksum;\n data[0] =0x1;\n data[1] =0x2;\n data[2] =0x3; \n "
        "data[3] =0x4;\n data[4] =0x20; \n checksum=ADDSUM(data, 5); //checksum=0x2a;" },
    { FuncLibEntry::FunLib, "ASCII2DEC", "short ASCII2DEC(char source[],char num);",
        "[Description]  \n  Convert a string to a decimal value.  \n\n[Usage] \n  "
        "result=ASCII2DEC(source , sizeof(source));  \n\n[Example]  \n  char source[4];\n  short "
        "result;\n  source[0] ='2'; \n  source[1] ='3';\n  source[2] ='4';\n  source[3] ='5';  \n  "
        "result=ASCII2DEC(source , 4);//  result=2345;",
        "char source[4];\n  short result;\n source[0] ='2'; \n source[1] ='3';\n source[2] ='4';\n "
        "source[3] ='5'; \n  result=ASCII2DEC(source , 4);//  result=2345;" },
    { FuncLibEntry::FunLib, "ASCII2FLOAT", "float ASCII2FLOAT(char source[],int num);",
        "[Description]  \n  Convert a string to a float value.  \n\n[Usage]  \n  "
        "result=ASCII2FLOAT(source,sizeof(source));   \n\n[Example]   \n  char source[4]; \n  "
        "float result;\n  source[0] ='5'; \n  source[1] ='.';\n  source[2] ='7';\n  source[3] "
        "='8'; \n  result=ASCII2FLOAT(source,4);//  result = 5.78;",
        "char source[4];\n  float result;\n source[0] ='5'; \n source[1] ='.';\n source[2] ='7';\n "
        "source[3] ='8';\n  result=ASCII2FLOAT(source,4);//  result = 5.78;" },
    { FuncLibEntry::FunLib, "ASCII2HEX", "short ASCII2HEX(char source[],int num);",
        "[Description]  \n  Convert a string to a hexadecimal value.    \n\n[Usage]  \n  "
        "result=ASCII2HEX(source,sizeof(source));  \n\n[Example]  \n  char source[4]; \n  short "
        "result;\n  source[0] ='1'; \n  source[1] ='6';\n  source[2] ='3';\n  source[3] ='4';  \n  "
        "result=ASCII2HEX(source,4);//  result = 0x1634;",
        "char source[4]; \n  short result; \n source[0] ='1'; \n source[1] ='6';\n source[2] "
        "='3';\n source[3] ='4';   \n  result=ASCII2HEX(source,4);//  result = 0x1634;" },
    { FuncLibEntry::FunLib, "BCD2BIN", "short BCD2BIN(short source);",
        "[Description]  \n  Convert a BCD value to a decimal value.  \n\n[Usage]   \n  "
        "result=BCD2BIN(source);   \n\n[Example]  \n  short source = 0x2648;  \n  short result;   "
        "\n  result=BCD2BIN(source);//  result = 2648;",
        "short source = 0x2648;  \n  short result;   \n  result=BCD2BIN(source);//  result = "
        "2648;" },
    { FuncLibEntry::FunLib, "BIN2BCD", "short BIN2BCD(short source);",
        "[Description]  \n  Convert a decimal value to a BCD value.   \n\n[Usage]   \n  "
        "result=BIN2BCD(source);  \n\n[Example]   \n  short source = 1234;   \n  short result;   "
        "\n  result=BIN2BCD(source);//  result = 0x1234;",
        "short source = 1234;   \n  short result;   \n  result=BIN2BCD(source);//  result = "
        "0x1234;" },
    { FuncLibEntry::FunLib, "CRC", "short CRC(char source[],int num);",
        "[Description]  \n  Get 16-bit CRC.  \n\n[Usage] \n  bit_CRC=CRC(source,sizeof(source)); "
        "\n\n[Example] \n  char source[5];\n  short bit_CRC;\n  source[0] =0x1; \n  source[1] "
        "=0x2;\n  source[2] =0x3;\n  source[3] =0x4;\n  source[4] =0x5;  \n  "
        "bit_CRC=CRC(source,5);",
        "char source[5]; \n  short bit_CRC; \n source[0] =0x1; \n source[1] =0x2;\n source[2] "
        "=0x3;\n source[3] =0x4;\n source[4] =0x5;\n  bit_CRC=CRC(source,5);" },
    { FuncLibEntry::FunLib, "DEC2ASCII", "void DEC2ASCII(char *dest,short source, char number);",
        "[Description]  \n  Convert a decimal value to a string.\n\n[Usage] \n  "
        "DEC2ASCII(dest,source,sizeof(dest)); \n\n[Example] \n  short source = 5678; \n  char "
        "result[4]; \n  DEC2ASCII(result,source,4); \n  //result[0] = '5', result[1] = '6', "
        "result[2] = '7', result[3] = '8';",
        "short source = 5678; \n  char result[4]; \n  DEC2ASCII(result,source,4); \n  //result[0] "
        "= '5', result[1] = '6', result[2] = '7', result[3] = '8';" },
    { FuncLibEntry::FunLib, "FLOAT2ASCII", "void FLOAT2ASCII(float source,unsigned char *dest);",
        "[Description]  \n  Convert a float value to a string.\n\n[Usage] \n  "
        "FLOAT2ASCII(source,result); \n\n[Example] \n  float source = 56.8;\n  unsigned char "
        "result[10];\n  FLOAT2ASCII(result,source); \n//result[0] = '5',result[1] = '6',result[2] "
        "= '.',result[3] = '8';",
        "float source = 56.8;\n  unsigned char result[10];\n  FLOAT2ASCII(source,result); "
        "\n//result[0] = '5',result[1] = '6',result[2] = '.',result[3] = '8';" },
    { FuncLibEntry::FunLib, "GETBIT", "short GETBIT(short source, short bit_pos);",
        "[Description]  \n  Get bit value.\n\n[Usage] \n  GETBIT(source, bit_pos); \n\n[Example] "
        "\n  short source = 0x5, bit_pos = 0 ,result; \n  result = GETBIT(source,bit_pos);//  "
        "result = 1;",
        "short source = 0x5, bit_pos = 0 ,result; \n  result = GETBIT(source,bit_pos);//  result = "
        "1;" },
    { FuncLibEntry::FunLib, "GETCHARS", "int GETCHARS(char PortID,char *pData);",
        "[Description]  \n  Get data from communication port. \n  PortID--Serial Port ID,COM1=0, "
        "COM2=1 \n  Success return counts of data, fail return -1 or -2 \n\n[Usage] \n  "
        "GETCHARS(PortID, Data); \n\n[Example] \n  char Data[20]; \n  char PortID,Result; \n  "
        "PortID=0; \n  Result=GETCHARS(PortID,Data);",
        "char Data[20]; \n  char PortID,Result; \n  PortID=0; \n  Result=GETCHARS(PortID,Data);" },
    { FuncLibEntry::FunLib, "HEX2ASCII", "void HEX2ASCII(short source,char *dest);",
        "[Description]  \n  Convert a hexadecimal value to a string.\n\n[Usage] \nHEX2ASCII(char "
        "*dest,source, result[start]);\n\n[Example] \n  short source = 0x5678; \n  char result[4]; "
        "\n  HEX2ASCII(source,result);  \n//result[0] = '5', result[1] = '6', result[2] = '7', "
        "result[3] = '8';",
        "short source = 0x5678; \n  char result[4]; \n  HEX2ASCII(source,result);  \n//result[0] = "
        "'5', result[1] = '6', result[2] = '7', result[3] = '8';" },
    { FuncLibEntry::FunLib, "HIBYTE", "short HIBYTE(short source);",
        "[Description]  \n  Retrieve the high byte from the low word of a specified value. "
        "\n\n[Usage] \n  result=HIBYTE(source);\n\n[Example] \n  short source = 0x1234,result; \n  "
        "result=HIBYTE(source);//  result = 0x12;",
        "short source = 0x1234,result; \n  result=HIBYTE(source);//  result = 0x12;" },
    { FuncLibEntry::FunLib, "HIWORD", "int HIWORD(int source);",
        "[Description]  \n  Retrieve the high word from the specified value.\n\n[Usage] \n  "
        "result=HIWORD(source);\n\n[Example] \n  int source = 0x12345678,result; \n  "
        "result=HIWORD(source);//  result = 0x1234;",
        "int source = 0x12345678,result; \n  result=HIWORD(source);//  result = 0x1234;" },
    { FuncLibEntry::FunLib, "INVBIT", "short INVBIT(short source,short result);",
        "[Description]  \n  Set specific bit to be inverted (ON->OFF, OFF->ON).\n\n[Usage] \n  "
        "INVBIT(source, result); \n\n[Example] \n  short source = 0x6,  bit_pos =1 ,result; \n  "
        "result=INVBIT(source, bit_pos);//  result = 4;",
        "short source = 0x6,  bit_pos =1 ,result; \n  result=INVBIT(source, bit_pos);//  result = "
        "4;" },
    { FuncLibEntry::FunLib, "LOBYTE", "short LOBYTE(short source);",
        "[Description]  \n  Retrieve the low byte from the specified value.\n\n[Usage]   \n  "
        "result=LOBYTE(source);  \n\n[Example]    \n  short source = 0x1234,result; \n  result= "
        "LOBYTE(source);//  result = 0x34;",
        "short source = 0x1234,result; \n  result= LOBYTE(source);//  result = 0x34;" },
    { FuncLibEntry::FunLib, "LOWORD", "int LOWORD(int source);",
        "[Description]  \n  Retrieve the low word from the specified value. \n\n[Usage]  \n  "
        "result=LOWORD(source); \n\n[Example]  \n  int source = 0x12345678,result;  \n  "
        "result=LOWORD(source);//  result = 0x5678;",
        "int source = 0x12345678,result;  \n  result=LOWORD(source);//  result = 0x5678;" },
    { FuncLibEntry::FunLib, "PUTCHARS",
        "void PUTCHARS(char PortID,char *pData,unsigned char Length);",
        "[Description]  \n  Send data to communication port. \n  PortID--Serial Port ID,COM1=0, "
        "COM2=1 \n success return 1, fail return 0 \n\n[Usage]     \n  PUTCHARS(PortID, Data, "
        "Length);  \n\n[Example]   \n  char Data[5],PortID;\n  unsigned char Length; \n  Data[0] = "
        "0x02;\n  Data[1] = 0x30;\n  Data[2] = 0x31;\n  Data[3] = 0x4d;\n  Data[4] = 0x5e; \n  "
        "Length=5;    \n  PortID=0;   \n  PUTCHARS(PortID,Data, Length);",
        "char Data[5],PortID; \n  unsigned char Length; \n Data[0] = 0x02;\n Data[1] = 0x30;\n "
        "Data[2] = 0x31;\n Data[3] = 0x4d;\n Data[4] = 0x5e; \n  Length=5;    \n  PortID=0;   \n  "
        "PUTCHARS(PortID,Data, Length);" },
    { FuncLibEntry::FunLib, "SWAPB", "short SWAPB(short source);",
        "[Description]  \n  Swap the low byte and high byte of the specified value. \n\n[Usage]  "
        "\n  result=SWAPB(source);  \n\n[Example]   \n  short source = 0x1234,result;   \n  "
        "result=SWAPB(source);//  result = 0x3412;",
        "short source = 0x1234,result;   \n  result=SWAPB(source);//  result = 0x3412;" },
    { FuncLibEntry::FunLib, "SWAPW", "int SWAPW(int source);",
        "[Description]  \n  Swap the low word and high word of the specified value.  \n\n[Usage]   "
        "\n  result=SWAPW(source);  \n\n[Example]    \n  int  source = 0x12345678;  \n  int  "
        "result;   \n  result=SWAPW(source);//  result = 0x56781234;",
        "int  source = 0x12345678;  \n  int  result;   \n  result=SWAPW(source);//  result = "
        "0x56781234;" },
    { FuncLibEntry::FunLib, "SETBIT", "short SETBIT(short source,short bit_pos,char b);",
        "[Description]  \n  Set specific bit to be ON or OFF. \n\n[Usage]     \n  result = "
        "SETBIT(source,bit_pos,1);   \n\n[Example]   \n  short  source = 0x4;   \n  short bit_pos "
        "= 2, result;  \n  result = SETBIT(source,bit_pos,1);//  result = 4;",
        "short  source = 0x4;   \n  short bit_pos = 2, result;  \n  result = "
        "SETBIT(source,bit_pos,1);//  result = 4;" },
    { FuncLibEntry::FunLib, "XORSUM", "short XORSUM(char source[], int num);",
        "[Description]  \n  Use XOR to calculate checksum. \n\n[Usage]  \n  checksum = "
        "XORSUM(source, sizeof(source));  \n\n[Example]   \n  char source[5]; \n  short checksum;  "
        "  \n  source[0] =0x1; \n  source[1] =0x2;\n  source[2] =0x3;\n  source[3] =0x48;\n  "
        "source[4] =0x5; \n  checksum = XORSUM(source, 5); //checksum =0x4d;",
        "char source[5];\n  short checksum;   \n source[0] =0x1; \n source[1] =0x2;\n source[2] "
        "=0x3;\n source[3] =0x48;\n source[4] =0x5;    \n  checksum = XORSUM(source, 5); "
        "//checksum =0x4d;" },
    { FuncLibEntry::FunLib, "DELAY", "void DELAY(int sec);",
        "[Description]  \n  This command tells the system to sleep the specified amount of time. "
        "Time base on milliseconds.  \n\n[Usage]   \n  DELAY(millsec);   \n\n[Example]     \n  int "
        "millsec = 100;   \n  DELAY(millsec);",
        "int millsec = 100;   \n  DELAY(millsec);" },
    { FuncLibEntry::FunLib, "GETBUFFERLENGTH", "int GETBUFFERLENGTH(int PortID);",
        "[Description]  \n  Get buffer length from communication port. \n  PortID--Serial Port "
        "ID,COM1=0, COM2=1    \n  Success return buffer length, fail return -1  \n\n[Usage]    \n  "
        "GETBUFFERLENGTH(PortID);   \n\n[Example]   \n  int bufferlen,PortID;  \n  PortID=0;    \n "
        " bufferlen=GETBUFFERLENGTH(PortID);",
        "int bufferlen,PortID;  \n  PortID=0;    \n  bufferlen=GETBUFFERLENGTH(PortID);" },
    { FuncLibEntry::FunLib, "CLEARBUFFER", "int CLEARBUFFER(int PortID);",
        "[Description]  \n  Clear buffer of communication port. \n  PortID--Serial Port ID,COM1=0, "
        "COM2=1 \n  Success return 1, fail return 0 \n\n[Usage] \n  CLEARBUFFER(PortID); "
        "\n\n[Example] \n  int Clearresult,PortID;   \n  PortID=0;  \n  "
        "Clearresult=CLEARBUFFER(PortID);",
        "int Clearresult,PortID;   \n  PortID=0;  \n  Clearresult=CLEARBUFFER(PortID);" },
    { FuncLibEntry::FunLib, "ScreenOpen", "void ScreenOpen(short screenindex)",
        "[Description]  \n  Open the screen of the given index \n\n [Usage]  \n  "
        "ScreenOpen(screenindex); \n\n[Example]   \n  short screenindex;  \n  screenindex = 1;  \n "
        " ScreenOpen(screenindex);",
        "short screenindex;\n screenindex = 1;\n ScreenOpen(screenindex);\n" },
    { FuncLibEntry::FunLib, "DISABLELCD", "void DISABLELCD(void);",
        "[Description]  \n  Lighting the LCD screen \n\n [Usage]  \n  DISABLELCD();   "
        "\n\n[Example]     \n  ENABLELCD();",
        "DISABLELCD();\n" },
    { FuncLibEntry::FunLib, "ENABLELCD", "void ENABLELCD(void);",
        "[Description]  \n  Extinguish LCD screen \n\n [Usage]  \n  ENABLELCD();   \n\n[Example]   "
        "  \n  DISABLELCD();",
        "ENABLELCD();\n" },
    { FuncLibEntry::DrawLib, "PutPixel", "void PutPixel(int x,int y,int c);",
        "[Description]  \n  Use addition to put pixel. \n Color:COLOR_BLACK COLOR_NAVY "
        "COLOR_DGREEN \n COLOR_DCYAN COLOR_MAROON COLOR_PURPLE \n COLOR_OLIVE COLOR_LGRAY "
        "COLOR_DGRAY \n COLOR_BLUE COLOR_GREEN COLOR_CYAN COLOR_RED \n COLOR_MAGENTA COLOR_YELLOW "
        "COLOR_WHITE \n\n[Usage] \n  void PutPixel(int x,int y,int c);\n  x and y is coordinate,c "
        "is draw color.\n",
        "int x = 2;\n int y= 4;\n int c = COLOR_BLACK;\n PutPixel(x,y,c);" },
    { FuncLibEntry::DrawLib, "DrawLine", "void DrawLine(int x1,int y1,int x2,int y2,int color  );",
        "[Description]  \n  Use addition to draw Line. \n\n[Usage] \n  void DrawLine(int x1,int "
        "y1,int x2,int y2,int color); \n  x1, x2 and y1, y2 is coordinate,color is draw color.\n",
        "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_NAVY;\n DrawLine(x1,y1,x2,y2,color  "
        ");" },
    { FuncLibEntry::DrawLib, "DrawHLine", "void DrawHLine(int x1,int x2,int y,int color);",
        "[Description]  \n  Use addition to draw HLine. \n\n[Usage] \n  void DrawHLine(int x1,int "
        "x2,int y,int color); \n  x1, x2 and y is coordinate,color is draw color.\n",
        "int x1 =2,x2=3;\n int y= 4;\n int color = COLOR_DCYAN;\n DrawHLine(x1,x2,y,color);" },
    { FuncLibEntry::DrawLib, "DrawVLine", "void DrawVLine(int y1,int y2,int x,int color);",
        "[Description]  \n  Use addition to draw VLine. \n\n[Usage] \n  void DrawVLine(int y1,int "
        "y2,int x,int color); \n  y1, x2 and x is coordinate,color is draw color.\n",
        "int y1 =2,y2=3;\n int x= 4;\n int color = COLOR_DGREEN;\n DrawVLine(y1,y2,x,color);" },
    { FuncLibEntry::DrawLib, "Rectangle",
        "void Rectangle(int x1,int y1,int x2,int y2,int color  );",
        "[Description]  \n  Use addition to draw Rectangle. \n\n[Usage] \n  void Rectangle(int "
        "x1,int y1,int x2,int y2,int color); \n  x1, x2 and y1, y2 is coordinate \n  color is draw "
        "color.\n",
        "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_MAROON;\n "
        "Rectangle(x1,y1,x2,y2,color);" },
    { FuncLibEntry::DrawLib, "FilledRectangle",
        "void FilledRectangle(int x1,int y1,int x2,int y2,int color  );",
        "[Description]  \n  Use addition to filled Rectangle. \n\n[Usage] \n  void "
        "FilledRectangle(int x1,int y1,int x2,int y2,int color); \n  x1, x2 and y1, y2 is "
        "coordinate. \n  color is draw color.\n",
        "int x1 =2,x2=3;\n int y1=4,y2=5; \n int color = COLOR_MAROON;\n "
        "FilledRectangle(x1,y1,x2,y2,color  );" },
    { FuncLibEntry::DrawLib, "Circle",
        "void Circle(unsigned int x0,unsigned int y0,unsigned int r,int color  );",
        "[Description]  \n  Use addition to draw Circle. \n\n[Usage] \n  void Circle(unsigned int "
        "x0,unsigned int y0,unsigned int r,int color); \n  x0 and y0 is coordinate,r is Radius \n  "
        "color is draw color.\n",
        "unsigned int x0 =2;\n unsigned int y0= 4;\n unsigned int r=2;\n int color = "
        "COLOR_DGREEN;\n Circle(x0,y0,r,color);" },
    { FuncLibEntry::DrawLib, "Fill_Circle", "void Fill_Circle(int x0,int y0,int r0,int color  );",
        "[Description]  \n  Use addition to filled Circle. \n\n[Usage] \n  void Fill_Circle(int "
        "x0,int y0,int r0,int color); \n  x0 and y0 is coordinate,r0 is Radius \n  color is draw "
        "color.\n",
        "int x0=2; \n int y0=3; \n int r0= 2; \n int color =COLOR_YELLOW;\n "
        "Fill_Circle(x0,y0,r0,color);" },
};

} // namespace

// Gives the rows of one group by a single pass over the table, built afresh on each call with
// nothing cached. FunLib yields the conversion, checksum, bit, port and screen functions, from
// ADDSUM to ENABLELCD; DrawLib yields the drawing functions, from PutPixel to Fill_Circle. The
// table is const and is only read here, so calls do not affect one another. A caller that needs
// the same group often can keep the result, since the table does not change while the program
// runs.
QVector<FuncLibEntry> funcLibEntries(FuncLibEntry::Group group)
{
    // Starts empty and stays so when no row carries the group, so a group without rows gives an
    // empty list and not an error. Callers that take the first element must check for that.
    QVector<FuncLibEntry> list;
    // The array takes its length from its initialiser and the loop takes its bounds from the
    // array, so a new row is picked up with no count to adjust. Rows are visited in table order,
    // and that order becomes the order of the result. It is not strictly alphabetical: SWAPB and
    // SWAPW stand before SETBIT, and DELAY follows XORSUM. Code that needs sorted names, for
    // example for a binary search, must sort its own list. The reference avoids copying rows that
    // are then skipped.
    for (const FuncLibEntry& e : kEntries) {
        // The group field alone decides, not the row's place in the table. The rows of a group
        // stand together at present, but a drawing function added among the others would still be
        // found under DrawLib, and a row given the wrong group would turn up in the wrong list.
        // Names are not compared, so two rows with the same name and group would both be returned.
        // For DrawLib, every row up to ENABLELCD fails this test and PutPixel is the first one
        // appended.
        if (e.group == group)
            list.append(e);
    }
    // Returned by value, and its elements are copies of the rows. The caller may sort, trim or
    // extend the list without touching the table or the result of a later call.
    return list;
}
