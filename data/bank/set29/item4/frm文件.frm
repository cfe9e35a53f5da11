VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "罗马数字"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   1680
      Left            =   360
      TabIndex        =   0
      Top             =   480
      Width           =   2655
   End
   Begin VB.CommandButton Command1 
      Caption         =   "转换"
      Height          =   495
      Left            =   3240
      TabIndex        =   1
      Top             =   960
      Width           =   1095
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Function roman(ByVal n As Integer) As String
    Dim v As Variant, r As Variant, i As Integer, s As String
    v = Array(1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1)
    r = Array("M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I")
    s = ""
    For i = 0 To 12
        Do While ?
            s = ?
            n = ?
        Loop
    Next i
    roman = s
End Function

Private Sub Command1_Click()
    Dim y As Variant, i As Integer
    y = Array(1949, 1998, 2008, 2024, 3888)
    Open App.Path & "\out4.txt" For Output As #1
    For i = 0 To 4
        List1.AddItem y(i) & "：" & roman(y(i))
        Print #1, roman(y(i))
    Next i
    Close #1
End Sub
