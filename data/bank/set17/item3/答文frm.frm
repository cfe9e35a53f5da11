VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "单词"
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
      Left            =   360
      TabIndex        =   0
      Text            =   ""
      Top             =   480
      Width           =   3975
   End
   Begin VB.Label Label1 
      BorderStyle     =   1  'Fixed Single
      Caption         =   ""
      Height          =   375
      Left            =   360
      TabIndex        =   1
      Top             =   1200
      Width           =   3975
   End
   Begin VB.CommandButton Command1 
      Caption         =   "分析"
      Height          =   495
      Left            =   1680
      TabIndex        =   2
      Top             =   2040
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Form_Load()
    Text1.Text = "Practice makes perfect and knowledge is power"
End Sub

Private Sub Command1_Click()
    Dim w() As String, i As Integer, n As Integer, m As String
    w = Split(Text1.Text, " ")
    n = UBound(w) + 1
    m = ""
    For i = 0 To UBound(w)
        If Len(w(i)) > Len(m) Then m = w(i)
    Next i
    Label1.Caption = n & "," & m
    putdata "out3.txt", Label1.Caption
End Sub
