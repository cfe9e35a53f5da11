VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "公约数与公倍数"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.TextBox Text1 
      Height          =   375
      Left            =   840
      TabIndex        =   0
      Text            =   ""
      Top             =   600
      Width           =   3015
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

Private Function gcd(ByVal m As Integer, ByVal n As Integer) As Integer
    Dim r As Integer
    r = m Mod n
    Do While r <> 0
        m = ?
        n = ?
        r = m Mod n
    Loop
    gcd = ?
End Function

Private Sub Command1_Click()
    Dim a As Integer, b As Integer, g As Integer, l As Long
    a = 1260
    b = 1980
    g = gcd(a, b)
    l = ?
    Text1.Text = g & "," & l
    putdata "out3.txt", Text1.Text
End Sub
