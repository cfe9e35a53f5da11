VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "阶乘之和"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.Label Label1 
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   375
      Left            =   960
      TabIndex        =   0
      Top             =   600
      Width           =   2655
   End
   Begin VB.CommandButton Command1 
      Caption         =   "计算"
      Height          =   495
      Left            =   1680
      TabIndex        =   1
      Top             =   1680
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Function fact(ByVal n As Integer) As ?
    Dim i As Integer, p As Long
    p = 1
    For i = 1 To n
        p = ?
    Next i
    ?
End Function

Private Sub Command1_Click()
    Dim i As Integer, s As Long
    s = 0
    For i = 1 To 10
        s = s + ?
    Next i
    Label1.Caption = s
    putdata "out3.txt", s
End Sub
